// What the quiz is measured against: its first window written the plain way on Qt Widgets, with
// none of the quiz's own window layer. The picture is embedded as a resource and read by QPixmap,
// the ordinary way; the options, "Далее" and the empty label stand where the quiz puts them, in
// the same fonts. "Далее" shows another such window and hides this one, as the quiz's hand-over does.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

QFont timesNewRoman(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

class PlainWindow final : public QWidget {
public:
    PlainWindow()
    {
        setWindowTitle(QStringLiteral("1"));
        setFixedSize(558, 156);

        auto *label = new QLabel(this);
        label->setGeometry(192, 120, 65, 33);
        label->setFont(timesNewRoman(27, true));
        label->setAlignment(Qt::AlignCenter);

        // The picture is a little larger than its box; it is shown from its top-left corner.
        auto *picture = new QLabel(this);
        picture->setGeometry(0, 0, 553, 113);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setPixmap(QPixmap(QStringLiteral(":/assets/question01.bmp")));

        // Made after the picture, so they stand in front of it.
        for (const int top : {48, 72, 96}) {
            auto *option = new QRadioButton(this);
            option->setGeometry(32, top, 17, 17);
        }

        auto *next = new QPushButton(QStringLiteral("Далее"), this);
        next->setGeometry(272, 120, 81, 33);
        next->setFont(timesNewRoman(19, false));
        connect(next, &QPushButton::clicked, this, [this] {
            (new PlainWindow)->show();
            hide();
        });
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    PlainWindow window;
    window.show();
    return application.exec();
}

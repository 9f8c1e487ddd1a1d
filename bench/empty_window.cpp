// The floor the quiz is measured against: an empty Qt Widgets window the size of the quiz's first
// window. A click shows another such window and hides this one, the hand-over that "Далее" makes.
// With --caption the window holds one push button "Далее" in the quiz's font, and nothing else:
// the price of showing any text at all.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <cstring>

namespace {

class EmptyWindow final : public QWidget {
public:
    explicit EmptyWindow(bool caption)
        : m_caption(caption)
    {
        resize(558, 156);
        if (caption) {
            auto *button = new QPushButton(QStringLiteral("Далее"), this);
            QFont font(QStringLiteral("Times New Roman"));
            font.setPixelSize(19);
            button->setFont(font);
            button->setGeometry(272, 120, 81, 33);
        }
    }

protected:
    void mouseReleaseEvent(QMouseEvent *) override
    {
        auto *next = new EmptyWindow(m_caption);
        next->show();
        hide();
    }

private:
    const bool m_caption;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    EmptyWindow window(argc > 1 && std::strcmp(argv[1], "--caption") == 0);
    window.show();
    return application.exec();
}

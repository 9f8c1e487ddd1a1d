// A second point of reference for the quiz: an empty Qt Widgets window the size of the quiz's first
// window, showing no text and no picture. A click shows another such window and hides this one,
// the hand-over that "Далее" makes.

#include <QApplication>
#include <QWidget>

namespace {

class EmptyWindow final : public QWidget {
public:
    EmptyWindow() { resize(558, 156); }

protected:
    void mouseReleaseEvent(QMouseEvent *) override
    {
        (new EmptyWindow)->show();
        hide();
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    EmptyWindow window;
    window.show();
    return application.exec();
}

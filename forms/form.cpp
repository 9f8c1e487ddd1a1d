#include "forms/form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace forms {

Form::Form(Registry &registry, FormId id, const QString &caption, QSize clientSize)
    : QWidget(nullptr, kFrame)
    , m_registry(registry)
    , m_id(id)
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
}

void Form::setVisible(bool visible)
{
    if (visible && !m_loaded) {
        m_loaded = true;
        buildControls();
        load();
    }
    if (visible && !m_placed) {
        m_placed = true;
        centreOnScreen();
    }
    QWidget::setVisible(visible);
    // A hidden window is never drawn again, so its native window and screen buffer can go; the
    // controls keep their values. Later, because the event being handled may be this window's own.
    if (!visible && m_loaded) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!isVisible())
                    destroy();
            },
            Qt::QueuedConnection);
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_registry.end(0);
}

void Form::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The whole window, frame included, goes to the middle; a frame that the window manager adds
    // only after mapping is not known yet, and then the client area is centred instead.
    winId();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize outer = size().grownBy(frame);
    const QRect available = screen->availableGeometry();
    move(available.x() + (available.width() - outer.width()) / 2, available.y() + (available.height() - outer.height()) / 2);
}

} // namespace forms

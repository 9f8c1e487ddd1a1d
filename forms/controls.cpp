#include "forms/controls.h"

#include "forms/bitmap.h"

#include <QKeyEvent>
#include <QPainter>

namespace forms {

QFont timesNewRoman(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setPictureSource(const QString &path)
{
    m_source = path;
    m_picture = isVisible() ? loadBitmap24(m_source) : QImage();
    update();
}

void PictureBox::showEvent(QShowEvent *)
{
    if (m_picture.isNull() && !m_source.isEmpty())
        m_picture = loadBitmap24(m_source);
}

void PictureBox::hideEvent(QHideEvent *)
{
    m_picture = QImage();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
}

CommandButton::CommandButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

OptionButton::OptionButton(QWidget *parent)
    : QRadioButton(parent)
{
}

} // namespace forms

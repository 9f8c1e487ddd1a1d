#include "forms/controls.h"

#include "forms/bitmap.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <cmath>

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
    m_scaled = QImage();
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
    m_scaled = QImage();
}

const QImage &PictureBox::pictureForScreen(qreal ratio)
{
    // At a whole ratio the painter repeats each pixel, which keeps the drawn text sharp.
    if (std::abs(ratio - std::round(ratio)) < 1e-6)
        return m_picture;
    // At a fractional one plain repetition makes some stems one pixel wider than others. Repeating
    // each pixel to the next whole ratio and averaging that down gives every stem the same weight
    // and keeps edges crisper than a plain smooth scale does.
    if (m_scaled.isNull() || !qFuzzyCompare(m_scaled.devicePixelRatio(), ratio)) {
        const int whole = int(std::ceil(ratio));
        const QSize target(qRound(m_picture.width() * ratio), qRound(m_picture.height() * ratio));
        m_scaled = m_picture.scaled(m_picture.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                       .scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(ratio);
    }
    return m_scaled;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawImage(QPoint(0, 0), pictureForScreen(devicePixelRatioF()));
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        paintFocusFrame(painter);
}

// The style's own focus mark along the edges of the part of the box that the window shows (some
// boxes reach past the window's edge), kept to the outermost pixels: some styles also tint the
// inside of the rectangle, which would lie over the question's text.
void PictureBox::paintFocusFrame(QPainter &painter)
{
    const QRect shown = rect() & QRect(mapFrom(window(), QPoint(0, 0)), window()->size());
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = shown;
    option.backgroundColor = palette().color(QPalette::Window);
    painter.save();
    painter.setClipRegion(QRegion(shown) - QRegion(shown.adjusted(1, 1, -1, -1)));
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    painter.restore();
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
    setAutoFillBackground(true);
}

} // namespace forms

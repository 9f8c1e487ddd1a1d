#pragma once

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QWidget>

namespace forms {

// Window definitions measure in twips; the screen in pixels, 15 twips to the pixel at 96 dpi.
inline constexpr int twipsToPixels(int twips)
{
    return twips >= 0 ? (2 * twips + 15) / 30 : -((-2 * twips + 15) / 30);
}
inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// "Times New Roman" by pixel size, so the text keeps its size whatever the screen's dpi setting.
QFont timesNewRoman(int pixelSize, bool bold = false);

// A borderless box that draws its picture pixel for pixel from its top-left corner; nothing is drawn
// past the box's edges, and where the picture ends first, the box's own background fills the rest.
// It can take the keyboard focus, and then marks it with a frame along its edges once the keyboard
// is in use.
class PictureBox final : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent);
    // The bitmap to show, decoded only while the box is on screen.
    void setPictureSource(const QString &path);
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The picture as it goes to the screen at the given device pixel ratio.
    const QImage &pictureForScreen(qreal ratio);
    void paintFocusFrame(QPainter &painter);

    QString m_source;
    QImage m_picture;
    QImage m_scaled; // the picture at a fractional device pixel ratio, made on first use
};

// A push button with a caption. Return and Enter click it only when it has the keyboard focus; it
// is never the window's default button.
class CommandButton final : public QPushButton {
    Q_OBJECT

public:
    CommandButton(const QString &caption, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// A label whose text is centred across its width, in the font and colour it is given.
class Label final : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget *parent);
};

// Only the round button shows: the control is as small as the button itself, and its square is
// filled with the surface colour, whatever lies behind it.
class OptionButton final : public QRadioButton {
    Q_OBJECT

public:
    explicit OptionButton(QWidget *parent);
};

} // namespace forms

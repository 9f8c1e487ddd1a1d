/*
 * Builds the result form. On load it reads the error count left in Label2 of each of the ten
 * question forms through the registry, sums the counts and turns the sum into a score. It shows
 * the score in its own Label2, widening that label when the number does not fit. That caption can
 * be read back through label2Caption.
 */
#include "result_screen/result_screen.h"

#include "forms/controls.h"
#include "question_screens/question_screen.h"

#include <QFontMetrics>

namespace quiz {

using forms::FormId;
using forms::Numeric;
using forms::twipsRect;
using forms::twipsToPixels;

namespace {

// Changes a copy of the palette passed in and returns it, so the caller must set the result back
// on the control.
QPalette blackText(QPalette palette)
{
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}

QString readCaption(forms::Registry &registry, FormId form)
{
    // Looks up the form's instance in the registry as a QuestionScreen and takes its Label2 text.
    return registry.instance<QuestionScreen>(form).label2Caption();
}

} // namespace

ResultScreen::ResultScreen(forms::Registry &registry)
    : Form(registry, FormId::Form11, QStringLiteral("Результат"), QSize(twipsToPixels(7875), twipsToPixels(3570)))
{
}

QString ResultScreen::label2Caption() const
{
    // Gives an empty string until buildControls has created the label.
    return m_label2 ? m_label2->text() : QString();
}

void ResultScreen::buildControls()
{
    m_command1 = new forms::CommandButton(QStringLiteral("Выход"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(twipsRect(3360, 2198, 1215, 495));
    m_command1->setFont(forms::timesNewRoman(19));
    connect(m_command1, &QPushButton::clicked, this, &ResultScreen::command1Click);

    m_label2 = new forms::Label(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setGeometry(twipsRect(3600, 1478, 735, 495));
    m_label2->setFont(forms::timesNewRoman(27, true));
    m_label2->setPalette(blackText(m_label2->palette()));

    m_label1 = new forms::Label(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(twipsRect(3030, 878, 1815, 375));
    m_label1->setFont(forms::timesNewRoman(19));
    m_label1->setPalette(blackText(m_label1->palette()));
    m_label1->setText(QStringLiteral("Результат:"));

    // Lowering Label2 and then Label1 stacks Label1 at the bottom, Label2 above it and the button
    // on top.
    m_label2->lower();
    m_label1->lower();
    m_command1->setFocus(Qt::OtherFocusReason);
}

void ResultScreen::load()
{
    // All ten counts are read before any arithmetic.
    for (int number = 1; number <= 9; ++number)
        m_questionErrors[std::size_t(number - 1)] = Numeric(forms::textToNumber(readCaption(registry(), forms::formId(number))));
    // The tenth count is held apart as a 16-bit integer rounded from the text, and joins the sum
    // only at the end.
    m_questionErrors10 = forms::roundToInt16(forms::textToNumber(readCaption(registry(), FormId::Form10)));

    Numeric sum = forms::add(m_questionErrors[0], m_questionErrors[1]);
    for (std::size_t i = 2; i < m_questionErrors.size(); ++i)
        sum = forms::add(sum, m_questionErrors[i]);
    m_totalErrors = forms::add(sum, Numeric(m_questionErrors10));

    // The score is 20 minus the total, divided by 4. For example, 9 errors give 11, and 11 divided
    // by 4 gives 2.
    const Numeric difference = forms::subtract(Numeric(std::int16_t(20)), m_totalErrors);
    m_resultScore = forms::integerDivide(difference, Numeric(std::int16_t(4)));

    m_label2->setText(forms::numberToText(m_resultScore));
    fitLabel2();
}

// A very low score is wider than the label: widen it about its centre so the number shows whole.
void ResultScreen::fitLabel2()
{
    const QRect geometry = m_label2->geometry();
    const int needed = m_label2->fontMetrics().horizontalAdvance(m_label2->text()) + 2;
    if (needed <= geometry.width())
        return;
    // The width is capped at the form's width, the old centre is kept, and the left edge is
    // clamped inside the form. For example, a label at x 100 with width 49 (centre 124) that needs
    // 60 gets left 124 + 1 − 30 = 95.
    const int width = qMin(needed, this->width());
    int left = geometry.center().x() + 1 - width / 2;
    left = qBound(0, left, this->width() - width);
    m_label2->setGeometry(left, geometry.y(), width, geometry.height());
}

void ResultScreen::command1Click()
{
    // Passes 0 to the registry's end call.
    registry().end(0);
}

} // namespace quiz

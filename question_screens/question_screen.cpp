/*
 * Turns one question definition into a window. On the first show, buildControls places the label,
 * the picture, three grouped option buttons and the Далее button from the twips layout, then
 * applies the stacking and tab order. Clicking Далее looks up the checked option in the answer
 * key. A wrong answer writes its mark in Label2 and counts an error; a right one writes the error
 * count there, shows the next window and hides this one.
 */
#include "question_screens/question_screen.h"

#include "forms/bitmap.h"
#include "forms/controls.h"
#include "forms/numeric.h"

namespace quiz {

using forms::twipsRect;
using forms::twipsToPixels;

namespace {

// Option buttons are square, 255 twips a side, on every question window.
constexpr int kOptionSize = 255;
constexpr int kCommandWidth = 1215;
constexpr int kCommandHeight = 495;
constexpr int kCommandFontPixels = 19; // 14.25 pt at 96 dpi
constexpr int kLabelFontPixels = 27;   // 20.25 pt at 96 dpi

const char *wrongMarkText(Outcome outcome)
{
    return outcome == Outcome::WrongMarkThree ? "???" : "?";
}

} // namespace

// The client size is converted from twips to pixels before Form fixes the window at that size.
QuestionScreen::QuestionScreen(forms::Registry &registry, const QuestionDefinition &definition)
    : Form(registry, definition.form, QString::fromLatin1(definition.caption),
           QSize(twipsToPixels(definition.layout.clientWidth), twipsToPixels(definition.layout.clientHeight)))
    , m_definition(definition)
{
}

QString QuestionScreen::label2Caption() const
{
    return m_label2 ? m_label2->text() : QString();
}

void QuestionScreen::buildControls()
{
    const QuestionLayout &layout = m_definition.layout;

    m_label2 = new forms::Label(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setGeometry(twipsRect(layout.label.left, layout.label.top, layout.label.width, layout.label.height));
    m_label2->setFont(forms::timesNewRoman(kLabelFontPixels, true));
    // Black is set only here; otherwise the palette's own window-text colour is kept, as window 4
    // asks.
    if (!layout.labelInWindowTextColour) {
        QPalette palette = m_label2->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        m_label2->setPalette(palette);
    }

    m_picture1 = new forms::PictureBox(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setGeometry(twipsRect(layout.picture.left, layout.picture.top, layout.picture.width, layout.picture.height));
    m_picture1->setPictureSource(QString::fromLatin1(m_definition.picture));

    // The three answers are one group on every window, whichever control holds the third button.
    m_optionGroup = new QButtonGroup(this);
    m_optionGroup->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        // Only the third option can move into the picture, and its position then counts from the
        // picture's corner. The button group still holds it, since a group does not depend on its
        // buttons' parent.
        const bool insidePicture = i == 2 && layout.option3InsidePicture;
        auto *option = new forms::OptionButton(insidePicture ? static_cast<QWidget *>(m_picture1) : this);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        option->setGeometry(twipsRect(layout.options[std::size_t(i)].left, layout.options[std::size_t(i)].top, kOptionSize, kOptionSize));
        m_optionGroup->addButton(option, i + 1);
        m_options[std::size_t(i)] = option;
    }

    m_command1 = new forms::CommandButton(QStringLiteral("Далее"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(twipsRect(layout.command.left, layout.command.top, kCommandWidth, kCommandHeight));
    m_command1->setFont(forms::timesNewRoman(kCommandFontPixels));
    connect(m_command1, &QPushButton::clicked, this, &QuestionScreen::command1Click);

    // Raise from the back to the front; the label stays behind everything, on the window's surface.
    for (auto it = layout.stacking.rbegin(); it != layout.stacking.rend(); ++it)
        control(*it)->raise();
    // The raising loop goes from back to front, so with Option3 listed first it is raised last and
    // lies on top. The label is lowered after that loop so it ends up behind every sibling.
    m_label2->lower();

    QWidget *previous = nullptr;
    for (Control which : layout.tabOrder) {
        QWidget *widget = control(which);
        // Controls that take no focus are left out of the chain; the first one that takes focus
        // gets the initial focus.
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, widget);
        else
            widget->setFocus(Qt::OtherFocusReason);
        previous = widget;
    }
}

void QuestionScreen::load()
{
    m_errorCount = 0;
}

QWidget *QuestionScreen::control(Control which) const
{
    switch (which) {
    case Control::Picture1:
        return m_picture1;
    case Control::Option1:
        return m_options[0];
    case Control::Option2:
        return m_options[1];
    case Control::Option3:
        return m_options[2];
    case Control::Command1:
        return m_command1;
    case Control::Label2:
        return m_label2;
    }
    return nullptr;
}

void QuestionScreen::command1Click()
{
    // Each option is tested at its own turn, after whatever the earlier test did.
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        // The group is exclusive, so at most one option is checked; with none checked, a click
        // does nothing.
        if (!m_options[i]->isChecked())
            continue;
        const Outcome outcome = m_definition.answerKey.options[i];
        if (outcome == Outcome::Right)
            rightBranch();
        else
            wrongBranch(wrongMarkText(outcome));
    }
}

void QuestionScreen::wrongBranch(const char *wrongMark)
{
    m_label2->setText(QString::fromLatin1(wrongMark));
    // The count stops at its ceiling rather than ending the quiz; the mark still shows.
    if (const auto sum = forms::checkedAdd16(m_errorCount, 1))
        m_errorCount = *sum;
}

void QuestionScreen::rightBranch()
{
    // The count is shown with a blank in the sign place, so 2 errors appear as " 2", and the text
    // stays on the hidden window.
    m_label2->setText(forms::numberToText(m_errorCount));
    registry().show(m_definition.next);
    hide();
}

} // namespace quiz

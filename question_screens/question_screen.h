#pragma once

#include "forms/form.h"
#include "question_screens/question_definition.h"

#include <QButtonGroup>

#include <array>
#include <cstdint>

namespace forms {
class CommandButton;
class Label;
class OptionButton;
class PictureBox;
} // namespace forms

namespace quiz {

// One question window: the picture with the question, an option button beside each answer,
// "Далее" and a label for the verdict. Everything that differs between the ten is its definition.
class QuestionScreen final : public forms::Form {
    Q_OBJECT

public:
    QuestionScreen(forms::Registry &registry, const QuestionDefinition &definition);

    const QuestionDefinition &definition() const { return m_definition; }
    std::int16_t errorCount() const { return m_errorCount; }
    // Empty until the window has been loaded.
    QString label2Caption() const;

protected:
    void buildControls() override;
    void load() override;

private:
    void command1Click();
    void wrongBranch(const char *wrongMark);
    void rightBranch();
    QWidget *control(Control which) const;

    const QuestionDefinition &m_definition;
    std::int16_t m_errorCount = 0;

    forms::PictureBox *m_picture1 = nullptr;
    std::array<forms::OptionButton *, 3> m_options{};
    forms::CommandButton *m_command1 = nullptr;
    forms::Label *m_label2 = nullptr;
    QButtonGroup *m_optionGroup = nullptr;
};

} // namespace quiz

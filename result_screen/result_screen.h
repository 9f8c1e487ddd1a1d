#pragma once

#include "forms/form.h"
#include "forms/numeric.h"

#include <array>
#include <cstdint>

namespace forms {
class CommandButton;
class Label;
} // namespace forms

namespace quiz {

// Form11, "Результат": on loading it reads back the ten question windows' counts and shows the score.
class ResultScreen final : public forms::Form {
    Q_OBJECT

public:
    explicit ResultScreen(forms::Registry &registry);

    const forms::Numeric &totalErrors() const { return m_totalErrors; }
    const forms::Numeric &resultScore() const { return m_resultScore; }
    QString label2Caption() const;

protected:
    void buildControls() override;
    void load() override;

private:
    void command1Click();
    void fitLabel2();

    forms::Numeric m_totalErrors;
    forms::Numeric m_resultScore;
    std::array<forms::Numeric, 9> m_questionErrors; // Form1 .. Form9
    std::int16_t m_questionErrors10 = 0;

    forms::CommandButton *m_command1 = nullptr;
    forms::Label *m_label2 = nullptr;
    forms::Label *m_label1 = nullptr;
};

} // namespace quiz

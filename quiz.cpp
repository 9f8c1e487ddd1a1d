/*
 * Maps each form id to a new form: Form11 gets the result screen, any other id a question screen
 * built from that id's definition. Start-up shows Form1.
 */
#include "quiz.h"

#include "question_screens/question_definitions.h"
#include "question_screens/question_screen.h"
#include "result_screen/result_screen.h"

namespace quiz {

std::unique_ptr<forms::Form> createForm(forms::Registry &registry, forms::FormId id)
{
    if (id == forms::FormId::Form11)
        return std::make_unique<ResultScreen>(registry);
    return std::make_unique<QuestionScreen>(registry, questionDefinition(id));
}

void startUp(forms::Registry &registry)
{
    registry.show(forms::FormId::Form1);
}

} // namespace quiz

#pragma once

#include "question_screens/question_definition.h"

namespace quiz {

// The definition of one of Form1 .. Form10.
const QuestionDefinition &questionDefinition(forms::FormId form);

} // namespace quiz

#pragma once

#include "forms/registry.h"

#include <memory>

namespace quiz {

// Makes the default instance of one of the program's windows.
std::unique_ptr<forms::Form> createForm(forms::Registry &registry, forms::FormId id);

// Shows the first question window, as the program does when it starts.
void startUp(forms::Registry &registry);

} // namespace quiz

#pragma once

#include <utility>

#include "document/EditStep.h"

namespace velmar::testing {

// Runs `command` as the window runs every user command: inside one edit step, so the document
// ends up modified exactly when the command wrote into the image.
template <class Command>
decltype(auto) AsCommand(Document& doc, Command&& command) {
    EditStep step(doc);
    return std::forward<Command>(command)();
}

}  // namespace velmar::testing

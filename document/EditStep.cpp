#include "document/EditStep.h"

#include <algorithm>
#include <utility>

#include "document/Document.h"

namespace velmar {

EditStep::EditStep(Document& doc)
    : doc_(doc), startCount_(doc.WriteCount()), outermost_(doc.OpenSteps() == 0) {
    doc_.SetOpenSteps(doc_.OpenSteps() + 1);
}

EditStep::EditStep(Document& doc, std::string name, std::string mergeKey) : EditStep(doc) {
    if (!outermost_) return;
    doc_.History().OpenStep(std::move(name), std::move(mergeKey));
    recorded_ = true;
}

EditStep::~EditStep() {
    Close();
}

bool EditStep::Close() {
    if (!open_) return false;
    open_ = false;
    doc_.SetOpenSteps(doc_.OpenSteps() - 1);
    if (!outermost_) return false;
    const bool wrote = doc_.WriteCount() > std::max(startCount_, doc_.CleanWriteCount());
    if (!recorded_) {
        if (wrote) doc_.SetFileModified(true);
        return wrote;
    }
    // A recorded step leaves the flag as the history says: whether the image now differs from
    // the one last loaded or saved (typing a name back to what it was is no change).
    UndoHistory& history = doc_.History();
    history.CloseStep(doc_);
    if (wrote) doc_.SetFileModified(history.CleanPosition() != history.Position());
    return wrote;
}

}  // namespace velmar

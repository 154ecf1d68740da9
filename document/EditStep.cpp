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
    if (recorded_) doc_.History().CloseStep(doc_);
    const bool wrote = doc_.WriteCount() > std::max(startCount_, doc_.CleanWriteCount());
    if (wrote) doc_.SetFileModified(true);
    return wrote;
}

}  // namespace velmar

// How a user command runs: one edit step around it, the comment being edited written first.

#include "document/EditStep.h"
#include "mainwindow/FormMain.h"

namespace velmar {

void TFormMain::RunCommand(const std::function<void()>& command) {
    if (commandDepth_ > 0) {
        command();
        return;
    }
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(commandDepth_);
    // The typed comment is an edit of its own, made before the command reads or moves slots.
    MemoCommentExit();
    EditStep step(doc_);
    command();
}

void TFormMain::FileModifiedChanged(bool modified) {
    setWindowModified(modified);
}

void TFormMain::ShowDocumentTitle() {
    setWindowTitle(QStringLiteral("VELMAR - ") + documentName_ + QStringLiteral("[*]"));
    setWindowModified(doc_.FileModified());
}

}  // namespace velmar

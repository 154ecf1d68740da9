#pragma once

#include <cstdint>
#include <string>

namespace velmar {

class Document;

// One user command's writes into the image, from where the command starts to where it ends.
// Closing the step marks the document modified when the command wrote anything that a save
// inside the command did not already write to disk; a recorded step, when it wrote, sets the
// flag as the undo history says (the image differs from the last loaded or saved one). Steps
// nest: only the outermost one counts.
class EditStep {
  public:
    // A step that the undo history does not record. A change it makes leaves the history's
    // entries behind the image, so the history drops them.
    explicit EditStep(Document& doc);
    // A step that the undo history records as one entry named `name` (the window shows "Undo "
    // + name) when the outermost step is this one. With a merge key the entry merges into the
    // previous one when that carries the same key and nothing else happened since (undo, redo,
    // a save, another entry): one entry per visit of a field while typing.
    EditStep(Document& doc, std::string name, std::string mergeKey = {});
    ~EditStep();
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

    // Ends the step early; true when it wrote anything. Later calls do nothing.
    bool Close();

  private:
    Document& doc_;
    std::uint64_t startCount_;
    bool open_ = true;
    bool outermost_;
    bool recorded_ = false;
};

}  // namespace velmar

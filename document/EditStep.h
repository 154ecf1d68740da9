#pragma once

#include <cstdint>

namespace velmar {

class Document;

// One user command's writes into the image, from where the command starts to where it ends.
// Closing the step marks the document modified when the command wrote anything that a save
// inside the command did not already write to disk. Steps nest: only the outermost one counts.
class EditStep {
  public:
    explicit EditStep(Document& doc);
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
};

}  // namespace velmar

#pragma once

namespace velmar {

class WindowContext;

// The set list view's reports: the comparison of two selected set lists and the three
// generated lists of the set list shown, each in a new text viewer, and the CSV export.
class ReportCommands {
  public:
    explicit ReportCommands(WindowContext& window) : window_(window) {}

    void Compare();
    void ListBySlotNumber();
    void ListBySound();
    void ListWithComments();
    // The shown set list's slots into a CSV file for spreadsheets (the writer velmar-cli uses).
    void ExportCsv();

  private:
    WindowContext& window_;
};

}  // namespace velmar

// "Print Selected" into PDF files, read back with pdfinfo and pdftotext: the two questions and
// their Cancel, the page set-up, one job for all or a job per page group, merged variants,
// skipped repeats, slot 127 and blank names, long comments and names too wide for the page,
// and the files a print must not write or must leave as they were.

#include <QDir>
#include <QFileInfo>
#include <QTest>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#endif

#include "analysis/PrintPlan.h"
#include "mainwindow/MainControls.h"
#include "test_mainwindow_fixture.h"
#include "test_print_support.h"
#include "tests/gui/support/ScriptedMessages.h"

using namespace velmar;
using namespace velmar::testing;

namespace {

// One 24-letter word with no blank, so the heading cannot break it and must be printed smaller to
// fit the page width.
const QString kWideName(24, QLatin1Char('W'));
// Three words of the same letter with blanks between them; on A6 paper even the smallest size
// breaks the heading at these blanks.
const char* const kWideWords = "WWWWWWW WWWWWWW WWWWWWWW";

// Long enough to wrap many times at every size; it also holds a \r\n between its two parts.
const char* const kLongComment =
    "Intro: pads only, cue and wait for the drummer, then eight bars of piano alone before "
    "the band comes in; keep the volume pedal half way down until the bridge, watch the "
    "singer for the break and the key change.\r\nOutro: cue and hold, eight bars fade, "
    "then the fermata on the last chord until the singer nods.";

// Set list 0 "Gig Night"; the slots of the examples.
fixtures::PcgImage PrintFixture() {
    fixtures::PcgOptions options;
    options.blank = true;
    fixtures::PcgImage image = fixtures::GeneratePcg(options);
    fixtures::PutListName(image, 0, "Gig Night");
    // Per slot: name, comment and size code, 0 for S up to 4 for XL. Slots 6 and 7 share comment
    // and size for the skipped repeat, and slot 9's name is only blanks.
    const struct {
        int slot;
        const char* name;
        const char* comment;
        int font;
    } kSlots[] = {
        {3, "Song 1", "Verse Am F C G", 3}, {4, "Song 2", "Chorus F G Am\r\nOutro hold", 0},
        {6, "Intro", "Pad swell", 3},       {7, "Intro 2", "Pad swell", 3},
        {9, "   ", "SECRET NOTE", 3},       {127, "Finale", "Big ending", 4},
    };
    // The same long comment in every size, slots 20 (S) to 24 (XL).
    for (int code = 0; code <= 4; ++code) {
        // Size codes 0 to 4 land in slots 20 to 24, so every size prints the same name and
        // comment.
        fixtures::PutSlotName(image, 0, 20 + code, "Long Song");
        fixtures::PutSlotComment(image, 0, 20 + code, kLongComment);
        fixtures::PutFontSize(image, 0, 20 + code, code);
    }
    // Names wider than the page at the heading's size, with the long comment in XL.
    for (const auto& [slot, name] : {std::pair{25, kWideName.toStdString()}, {26, kWideWords}}) {
        fixtures::PutSlotName(image, 0, slot, name);
        fixtures::PutSlotComment(image, 0, slot, kLongComment);
        fixtures::PutFontSize(image, 0, slot, 4);
    }
    for (const auto& s : kSlots) {
        fixtures::PutSlotName(image, 0, s.slot, s.name);
        fixtures::PutSlotComment(image, 0, s.slot, s.comment);
        fixtures::PutFontSize(image, 0, s.slot, s.font);
    }
    // Recomputed once after all edits, so the written file carries a checksum that matches them.
    fixtures::FixChecksum(image);
    return image;
}

}  // namespace

// All tests print into PDF files under dir_ and check them with PdfInfo and PageText; message
// boxes and the print set-up dialog are scripted.
class TestPrint : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cancelPrintsNothing_data();
    void cancelPrintsNothing();
    void oneJobForAll_data();
    void oneJobForAll();
    void jobPerPageGroup_data();
    void jobPerPageGroup();
    void skipsIdenticalVariantAndShowsLastPrinted();
    void blankNamesOnlyPrintNothing();
    void longCommentKeepsEveryWord_data();
    void longCommentKeepsEveryWord();
    void asksBeforeReplacingFiles_data();
    void asksBeforeReplacingFiles();
    void refusedTargetsPrintNothing_data();
    void refusedTargetsPrintNothing();
    void failedJobLeavesTheOldFile_data();
    void failedJobLeavesTheOldFile();

  private:
    // A started window on the fixture with exactly `selection` selected in set list 0.
    std::unique_ptr<TestFormMain> WindowWithSelection(const QList<int>& selection);

    QTemporaryDir dir_;
    // The fixture file, written once in initTestCase.
    QString pcg_;
    // This test row's output folder, emptied and created afresh in init.
    QString out_;
};

void TestPrint::initTestCase() {
    UseTestLocations();
    QVERIFY(dir_.isValid());
    pcg_ = WritePcg(dir_.filePath("print.pcg"), PrintFixture());
}

void TestPrint::init() {
    // Named after the data tag so each row gets its own folder; tests without data rows all share
    // "out-", which is why it is removed before being made again.
    out_ = dir_.filePath(QStringLiteral("out-%1").arg(QTest::currentDataTag()));
    QDir(out_).removeRecursively();
    QVERIFY(QDir().mkpath(out_));
}

std::unique_ptr<TestFormMain> TestPrint::WindowWithSelection(const QList<int>& selection) {
    auto form = StartWindow({pcg_});
    form->ShowSetList(0, true, true);
    // Cleared first so the print sees exactly the given slots selected.
    form->ComboSlotNr()->clearSelection();
    for (int s : selection) form->ComboSlotNr()->SetSelected(s, true);
    return form;
}

void TestPrint::cancelPrintsNothing_data() {
    // Answers to the Yes/No/Cancel questions in asking order: first whether each slot gets its own
    // job, then whether slots are merged.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("dialogCancelled");
    QTest::newRow("first question") << QList<int>{kAnswerCancel} << false;
    QTest::newRow("second question") << QList<int>{kAnswerNo, kAnswerCancel} << false;
    // Both questions are answered, then the set-up dialog itself is cancelled.
    QTest::newRow("set-up dialog") << QList<int>{kAnswerYes, kAnswerNo} << true;
}

void TestPrint::cancelPrintsNothing() {
    QFETCH(QList<int>, answers);
    QFETCH(bool, dialogCancelled);
    MemorySettings settings;
    ScriptedMessages boxes;
    ScriptedPrintSetup setup;
    for (int a : answers) boxes.AnswerYesNoCancel(a);
    // An empty answer makes the scripted set-up dialog return as cancelled.
    if (dialogCancelled) setup.Answer(std::nullopt);
    auto form = WindowWithSelection({3, 4});
    // Slot 0 is shown first so that any slot shown for printing would be seen at the end.
    form->ShowSlot(0, false);
    form->PrintClick();
    // Every scripted answer was consumed, so the cancel came at the intended question.
    QCOMPARE(boxes.PendingAnswers(), 0);
    // The set-up dialog is reached only in the row whose two questions were both answered.
    QCOMPARE(setup.requests.size(), dialogCancelled ? 1 : 0);
    QVERIFY(QDir(out_).isEmpty());
    QCOMPARE(form->CurrentSlot(), 0);  // no slot was shown for printing
}

void TestPrint::oneJobForAll_data() {
    QTest::addColumn<int>("merge");
    QTest::addColumn<QStringList>("pages");  // the text of each page
    // Merged: both slots share one page under the first slot's name, and Song 2's name is not
    // printed.
    QTest::newRow("merged") << kAnswerYes
                            << QStringList{"Song 1 Verse Am F C G Chorus F G Am Outro hold"};
    QTest::newRow("not merged") << kAnswerNo
                                << QStringList{"Song 1 Verse Am F C G",
                                               "Song 2 Chorus F G Am Outro hold"};
}

void TestPrint::oneJobForAll() {
    QFETCH(int, merge);
    QFETCH(QStringList, pages);
    MemorySettings settings;
    ScriptedMessages boxes;
    ScriptedPrintSetup setup;
    // No to a job per slot puts every page into one job; the second answer chooses merging.
    boxes.AnswerYesNoCancel(kAnswerNo).AnswerYesNoCancel(merge);
    const QString pdf = out_ + "/gig.pdf";
    setup.Answer(PrintDestination{PrintDestination::Kind::PdfFile, pdf});
    auto form = WindowWithSelection({3, 4});
    form->PrintClick();

    // The two questions, in order, with the program's caption.
    QCOMPARE(boxes.Boxes().size(), 2);
    QCOMPARE(boxes.Boxes()[0].text, QString(kAskJobPerSlot));
    QCOMPARE(boxes.Boxes()[1].text, QString(kAskMergeSlots));
    QCOMPARE(boxes.Boxes()[1].caption, QString("VELMAR"));
    // The set-up dialog saw the landscape double postcard.
    QCOMPARE(setup.pageId, QPageSize::DoublePostcard);
    // The sheet is 200 x 148 mm, and the request names the job after the set list.
    QCOMPARE(setup.sheet.toSize(), QSize(200, 148));
    QCOMPARE(setup.requests.size(), 1);
    QCOMPARE(setup.requests[0].documentName, QString("Gig Night"));
    QVERIFY(!setup.requests[0].jobPerPage);

    QCOMPARE(QDir(out_).entryList(QDir::Files), QStringList{"gig.pdf"});
    QCOMPARE(PdfInfo(pdf, "Title"), QString("Gig Night"));
    QCOMPARE(PdfInfo(pdf, "Pages").toInt(), pages.size());
    // 200 x 148 mm, lying on its long side.
    const QStringList size = PdfInfo(pdf, "Page size").split(' ');
    QVERIFY2(size.size() >= 3 && qAbs(size[0].toDouble() - 200 / 25.4 * 72) < 1 &&
                 qAbs(size[2].toDouble() - 148 / 25.4 * 72) < 1,
             qPrintable(size.join(' ')));
    for (int p = 0; p < pages.size(); ++p) QCOMPARE(PageText(pdf, p + 1), pages[p]);
    QCOMPARE(form->CurrentSlot(), 4);  // the last printed slot stays shown
}

void TestPrint::jobPerPageGroup_data() {
    QTest::addColumn<int>("merge");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("texts");
    // One file per page group, named by the three-digit slot number and name; slot 9, with a blank
    // name, has no file, and merged slots 3 and 4 share the 003 file.
    QTest::newRow("merged") << kAnswerYes << QStringList{"003 Song 1.pdf", "127 Finale.pdf"}
                            << QStringList{"Song 1 Verse Am F C G Chorus F G Am Outro hold",
                                           "Finale Big ending"};
    QTest::newRow("not merged") << kAnswerNo
                                << QStringList{"003 Song 1.pdf", "004 Song 2.pdf", "127 Finale.pdf"}
                                << QStringList{"Song 1 Verse Am F C G",
                                               "Song 2 Chorus F G Am Outro hold",
                                               "Finale Big ending"};
}

void TestPrint::jobPerPageGroup() {
    QFETCH(int, merge);
    QFETCH(QStringList, files);
    QFETCH(QStringList, texts);
    MemorySettings settings;
    ScriptedMessages boxes;
    ScriptedPrintSetup setup;
    // Yes to a job per slot sends the pages into out_ as separate PDFs.
    boxes.AnswerYesNoCancel(kAnswerYes).AnswerYesNoCancel(merge);
    setup.Answer(PrintDestination{PrintDestination::Kind::PdfFolder, out_});
    auto form = WindowWithSelection({3, 4, 9, 127});
    form->PrintClick();

    QVERIFY(setup.requests.at(0).jobPerPage);
    QCOMPARE(QDir(out_).entryList(QDir::Files, QDir::Name), files);
    for (int i = 0; i < files.size(); ++i) {
        const QString pdf = out_ + "/" + files[i];
        QCOMPARE(PdfInfo(pdf, "Pages").toInt(), 1);
        // chopped(4) drops ".pdf"; each job's title is the file name without it.
        QCOMPARE(PdfInfo(pdf, "Title"), files[i].chopped(4));  // the job title
        QCOMPARE(PageText(pdf, 1), texts[i]);
    }
    // 127 is the last slot printed, so it stays shown.
    QCOMPARE(form->CurrentSlot(), 127);
}

void TestPrint::skipsIdenticalVariantAndShowsLastPrinted() {
    MemorySettings settings;
    ScriptedMessages boxes;
    ScriptedPrintSetup setup;
    boxes.AnswerYesNoCancel(kAnswerNo).AnswerYesNoCancel(kAnswerNo);
    const QString pdf = out_ + "/intro.pdf";
    setup.Answer(PrintDestination{PrintDestination::Kind::PdfFile, pdf});
    // Slot 7 repeats slot 6's comment and size and is skipped, slot 9's blank name is skipped, so
    // one page remains.
    auto form = WindowWithSelection({6, 7, 9});
    // Shown first so the check below tells that 6, not 7, was the last slot shown.
    form->ShowSlot(0, false);
    form->PrintClick();
    QCOMPARE(PdfInfo(pdf, "Pages").toInt(), 1);
    QCOMPARE(PageText(pdf, 1), QString("Intro Pad swell"));
    QCOMPARE(form->CurrentSlot(), 6);  // the repeat was neither printed nor shown
    // The selection is left as it was.
    for (int s : {6, 7, 9}) QVERIFY(form->ComboSlotNr()->IsSelected(s));
}

void TestPrint::blankNamesOnlyPrintNothing() {
    MemorySettings settings;
    ScriptedMessages boxes;
    ScriptedPrintSetup setup;
    boxes.AnswerYesNoCancel(kAnswerNo).AnswerYesNoCancel(kAnswerYes);
    // Slot 9's name is blanks and the fixture gives slot 10 no name; with nothing to print the
    // set-up dialog is never opened and no file is written.
    auto form = WindowWithSelection({9, 10});
    form->PrintClick();
    QCOMPARE(setup.requests.size(), 0);
    QVERIFY(QDir(out_).isEmpty());
}

void TestPrint::longCommentKeepsEveryWord_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<QPageSize>>("paper");  // none: the page set-up as offered
    QTest::addColumn<bool>("morePages");
    // Only size code 4, XL, needs more than one page.
    for (int code = 0; code <= 4; ++code)
        QTest::addRow("size code %d", code)
            << 20 + code << "Long Song" << std::optional<QPageSize>() << (code == 4);
    // Made smaller to fit; on narrow paper even the smallest size breaks at the blanks.
    QTest::newRow("wide name") << 25 << kWideName << std::optional<QPageSize>() << true;
    QTest::newRow("wide name, narrow paper")
        << 26 << QString(kWideWords) << std::optional(QPageSize(QPageSize::A6)) << true;
}

void TestPrint::longCommentKeepsEveryWord() {
    // Lines as wide as the editor's do not fit the sheet; at XL the comment needs more pages.
    QFETCH(int, slot);
    QFETCH(QString, name);
    QFETCH(std::optional<QPageSize>, paper);
    QFETCH(bool, morePages);
    MemorySettings settings;
    ScriptedMessages boxes;
    ScriptedPrintSetup setup;
    // Overrides the paper the set-up dialog returns, A6 in the narrow-paper row.
    setup.paper = paper;
    boxes.AnswerYesNoCancel(kAnswerNo).AnswerYesNoCancel(kAnswerNo);
    const QString pdf = out_ + "/long.pdf";
    setup.Answer(PrintDestination{PrintDestination::Kind::PdfFile, pdf});
    auto form = WindowWithSelection({slot});
    form->PrintClick();

    const int pages = PdfInfo(pdf, "Pages").toInt();
    // The page count is checked only as one versus more than one.
    QCOMPARE(pages > 1, morePages);
    QStringList words;
    for (int p = 1; p <= pages; ++p) {
        // Every page starts with the whole name (a character off the page would be missing):
        // the heading, and again on each page that continues the comment.
        const QString text = PageText(pdf, p);
        QVERIFY2(text.startsWith(name + ' '), qPrintable(text));
        // mid drops the name and its blank; the rest is split into words with empty parts skipped.
        words << text.mid(name.size() + 1).split(' ', Qt::SkipEmptyParts);
    }
    // The words of all pages, in order, must equal the comment's words, so no word is lost, cut or
    // repeated across wraps and page breaks; simplified() turns the \r\n into a blank before
    // splitting.
    QCOMPARE(words, QString(kLongComment).simplified().split(' '));
}

void TestPrint::asksBeforeReplacingFiles_data() {
    QTest::addColumn<QStringList>("existing");  // files already in the folder
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("question");  // %1: the folder
    // The question takes its form from the count: "2 files ... Replace them?" against "1 file ...
    // Replace it?".
    QTest::newRow("two files, No")
        << QStringList{"003 Song 1.pdf", "127 Finale.pdf"} << false
        << "2 files in %1 will be replaced:\n003 Song 1.pdf\n127 Finale.pdf\nReplace them?";
    QTest::newRow("one file, Yes") << QStringList{"004 Song 2.pdf"} << true
                                   << "1 file in %1 will be replaced:\n004 Song 2.pdf\nReplace it?";
}

void TestPrint::asksBeforeReplacingFiles() {
    QFETCH(QStringList, existing);
    QFETCH(bool, replace);
    QFETCH(QString, question);
    // The three files a not-merged job per slot writes for slots 3, 4 and 127.
    const QStringList printed{"003 Song 1.pdf", "004 Song 2.pdf", "127 Finale.pdf"};
    // other.pdf is not among the printed files and must keep its "old" content whatever the
    // answer.
    for (const QString& name : existing + QStringList{"other.pdf"}) {
        QFile file(out_ + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    MemorySettings settings;
    ScriptedMessages boxes;
    ScriptedPrintSetup setup;
    // Yes to a job per slot, No to merging, then the scripted answer to the replace question.
    boxes.AnswerYesNoCancel(kAnswerYes).AnswerYesNoCancel(kAnswerNo).AnswerYesNo(replace);
    setup.Answer(PrintDestination{PrintDestination::Kind::PdfFolder, out_});
    auto form = WindowWithSelection({3, 4, 127});
    form->ShowSlot(0, false);
    form->PrintClick();

    // One question for all of them, before anything is printed.
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::YesNo),
             QStringList{question.arg(QDir::toNativeSeparators(out_))});
    QCOMPARE(ReadAll(out_ + "/other.pdf"), QByteArray("old"));
    // Declining prints nothing: no new file, the existing ones unchanged and no slot shown.
    if (!replace) {
        QCOMPARE(QDir(out_).entryList(QDir::Files), existing + QStringList{"other.pdf"});
        for (const QString& name : existing)
            QCOMPARE(ReadAll(out_ + "/" + name), QByteArray("old"));
        QCOMPARE(form->CurrentSlot(), 0);
        return;
    }
    for (const QString& name : printed) {
        // A replaced file now starts with the PDF header instead of "old".
        QVERIFY2(ReadAll(out_ + "/" + name).startsWith("%PDF"), qPrintable(name));
        QCOMPARE(PdfInfo(out_ + "/" + name, "Title"), name.chopped(4));
    }
}

void TestPrint::refusedTargetsPrintNothing_data() {
    QTest::addColumn<bool>("folder");   // a file per slot into the folder, or one file
    QTest::addColumn<QString>("name");  // where the obstacle stands
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason");
    // The reason that closes the error message for each kind of obstacle.
    const QString link = "a symbolic link, which is never written through";
    const QString notFile = "not a regular file";
    QTest::newRow("link, one file") << false << "gig.pdf"
                                    << "link" << link;
    QTest::newRow("link to nothing, one file") << false << "gig.pdf"
                                               << "dangling link" << link;
    QTest::newRow("folder, one file") << false << "gig.pdf"
                                      << "folder" << notFile;
    QTest::newRow("link in the folder") << true << "004 Song 2.pdf"
                                        << "link" << link;
    QTest::newRow("folder in the folder") << true << "127 Finale.pdf"
                                          << "folder" << notFile;
#if defined(Q_OS_UNIX)
    // mkfifo is POSIX, so the pipe row exists on Unix alone.
    QTest::newRow("named pipe in the folder") << true << "003 Song 1.pdf"
                                              << "pipe" << notFile;
#endif
}

void TestPrint::refusedTargetsPrintNothing() {
    // Refused before the first job, with every other file still writable: nothing at all is
    // written, the obstacle and what a link points to stay as they were.
    QFETCH(bool, folder);
    QFETCH(QString, name);
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    const QString target = out_ + "/" + name;
    // Lies in dir_, outside the print folder, so a write through a link would show there; removed
    // first so the dangling link really points at nothing.
    const QString outside = dir_.filePath(QStringLiteral("outside-%1.pdf").arg(obstacle));
    QFile::remove(outside);
    if (obstacle == "link") {
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("outside");
    }
    // Matches both "link" and "dangling link".
    if (obstacle.endsWith("link")) QVERIFY(QFile::link(outside, target));
    // A folder with content stands at the target name.
    if (obstacle == "folder") QVERIFY(QDir().mkpath(target + "/inside"));
#if defined(Q_OS_UNIX)
    if (obstacle == "pipe") QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
#endif
    MemorySettings settings;
    ScriptedMessages boxes;
    ScriptedPrintSetup setup;
    // Yes only in folder rows gives a job per slot into out_; the file rows print one job to the
    // target itself.
    boxes.AnswerYesNoCancel(folder ? kAnswerYes : kAnswerNo).AnswerYesNoCancel(kAnswerNo);
    setup.Answer(PrintDestination{
        folder ? PrintDestination::Kind::PdfFolder : PrintDestination::Kind::PdfFile,
        folder ? out_ : target});
    auto form = WindowWithSelection({3, 4, 127});
    form->ShowSlot(0, false);
    form->PrintClick();

    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Error),
             QStringList{"Nothing was printed. This file cannot be written:\n" +
                         QDir::toNativeSeparators(target) + ": " + reason});
    // No replace question was asked, though the folder rows' target name is taken: the refusal
    // comes first.
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::YesNo), QStringList{});
    QCOMPARE(form->CurrentSlot(), 0);
    // System makes QDir list pipes and dangling links, Hidden lists dot files, so a leftover
    // temporary file would show.
    const auto all = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    // Only the obstacle remains in out_.
    QCOMPARE(QDir(out_).entryList(all), QStringList{name});
    const QFileInfo left(target);
    // The obstacle keeps its kind: still a link, still a folder, or neither for the pipe.
    QCOMPARE(left.isSymLink(), obstacle.endsWith("link"));
    QCOMPARE(left.isDir(), obstacle == "folder");
    if (obstacle == "link") QCOMPARE(ReadAll(outside), QByteArray("outside"));
    if (obstacle == "dangling link") QVERIFY(!QFileInfo::exists(outside));
}

void TestPrint::failedJobLeavesTheOldFile_data() {
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("name");  // the first job's file, there before
    QTest::newRow("one file") << false << "gig.pdf";
    QTest::newRow("a file per slot") << true << "003 Song 1.pdf";
}

void TestPrint::failedJobLeavesTheOldFile() {
    // The disk takes no more than a few bytes from this process: the first job cannot be
    // written whole. It takes the place of nothing, leaves nothing beside it, and the print
    // stops there with one message.
#if !defined(Q_OS_UNIX)
    QSKIP("needs a limit on the size of files written");
#else
    QFETCH(bool, folder);
    QFETCH(QString, name);
    const QString target = out_ + "/" + name;
    // An old file at the first job's target, whose content must survive the failed write.
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    MemorySettings settings;
    ScriptedMessages boxes;
    ScriptedPrintSetup setup;
    boxes.AnswerYesNoCancel(folder ? kAnswerYes : kAnswerNo).AnswerYesNoCancel(kAnswerNo);
    // In the folder row the old file brings the replace question, answered Yes so the write is
    // tried.
    if (folder) boxes.AnswerYesNo(true);  // replace the old file
    setup.Answer(PrintDestination{
        folder ? PrintDestination::Kind::PdfFolder : PrintDestination::Kind::PdfFile,
        folder ? out_ : target});
    auto form = WindowWithSelection({3, 4, 127});

    // Only the soft limit is lowered, to 1024 bytes, too little for a whole PDF; before keeps the
    // old limits for restoring.
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 1024;
    // Without SIG_IGN, going over the limit raises SIGXFSZ, whose default action ends the process;
    // ignored, the write fails with EFBIG instead.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not an end
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit covers only this call, so the test's own files before and after are written
    // normally.
    form->PrintClick();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousSignal);

    // One message names the target and the system text for EFBIG.
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Error),
             QStringList{"Cannot create file " + QDir::toNativeSeparators(target) + "\n" +
                         std::strerror(EFBIG)});
    const auto all = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    // Nothing beside the target: no partial or temporary file was left.
    QCOMPARE(QDir(out_).entryList(all), QStringList{name});
    QCOMPARE(ReadAll(target), QByteArray("old"));
#endif
}

QTEST_MAIN(TestPrint)
#include "test_print.moc"

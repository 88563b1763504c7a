// What is drawn shows: a picture box paints its display list, a saved picture holds every
// pixel of the surface, printed pages become a PDF file with their text, and text measures
// come from the mapped fonts.

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <fstream>
#include <map>

#include "base/atomic_write.h"
#include "base/cp1252.h"
#include "platform/color.h"
#include "platform/file_dialog.h"
#include "platform/picture_file.h"
#include "platform/printer.h"
#include "platform/qt/qt_printers.h"
#include "platform/text_controls.h"
#include "tests/platform/qt/qt_window.h"
#include "tests/support/temp_folder.h"

namespace kv::test {
namespace {

// What a PDF file of Qt's shows: the text of each page (glyphs read back through the
// fonts' Unicode maps) and each page's media box in points.
struct PdfText {
    // Holds one entry for each content stream that has text, in file order, so a page without text
    // leaves no entry.
    std::vector<std::string> pageTexts;
    std::vector<std::string> mediaBoxes;
};

// A PDF stream holds bare zlib data, while qUncompress expects four bytes with the size, highest
// byte first, ahead of it. They are put in front here as 7F 00 00 00.
QByteArray Inflate(const QByteArray& deflated) {
    QByteArray sized(4, '\0');
    sized[0] = 0x7F;  // an upper bound for the size; qUncompress grows as it must
    return qUncompress(sized + deflated);
}

// Works in two passes: first it gathers the fonts' maps and the page contents from all streams,
// then it turns glyphs into text, since a map may follow the page that needs it.
PdfText ReadPdf(const std::filesystem::path& file) {
    QFile pdf(QString::fromStdString(file.string()));
    EXPECT_TRUE(pdf.open(QIODevice::ReadOnly)) << file;
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // One map serves the whole file, so a glyph number must stand for the same character
    // throughout it.
    std::map<int, QChar> unicode;
    std::vector<QByteArray> contents;
    qsizetype at = 0;
    while ((at = bytes.indexOf("stream\n", at)) >= 0) {
        const qsizetype start = at + 7;
        const qsizetype end = bytes.indexOf("endstream", start);
        const QByteArray data = bytes.mid(start, end - start);
        // Moves past the nine letters of "endstream"; otherwise the next search would find the
        // "stream" inside that word.
        at = end + 9;
        if (data.contains("beginbfrange")) {
            const QRegularExpression range(
                QStringLiteral("<([0-9A-F]{4})> <([0-9A-F]{4})> \\[([^\\]]*)\\]"));
            for (const auto& match : range.globalMatch(QString::fromLatin1(data))) {
                // A range gives its first glyph number and a list of codes, and the number counts
                // up along the list: <0001> <0003> [<0043> <006F> <0073>] maps 1 to C, 2 to o and
                // 3 to s.
                int cid = match.captured(1).toInt(nullptr, 16);
                for (const QString& code :
                     match.captured(3).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    // Skips the opening angle bracket and reads the four hex digits after it.
                    unicode[cid++] = QChar(code.mid(1, 4).toUShort(nullptr, 16));
                }
            }
        } else if (bytes.mid(start - 40, 40).contains("/FlateDecode")) {
            // BT opens a text object in a page's content, so compressed streams without one, such
            // as images, are passed over.
            if (QByteArray inflated = Inflate(data); inflated.contains("\nBT\n")) {
                contents.push_back(inflated);
            }
        }
    }
    PdfText text;
    const QRegularExpression glyph(QStringLiteral("<([0-9A-F]{4})> Tj"));
    for (const QByteArray& content : contents) {
        QString page;
        for (const auto& match : glyph.globalMatch(QString::fromLatin1(content))) {
            const QChar c = unicode[match.captured(1).toInt(nullptr, 16)];
            // A glyph whose map names a tab is read as a space, so that the page text compares
            // with what was printed.
            page += c == QLatin1Char('\t') ? QLatin1Char(' ') : c;
        }
        text.pageTexts.push_back(page.toStdString());
    }
    const QRegularExpression box(QStringLiteral("/MediaBox \\[([^\\]]*)\\]"));
    for (const auto& match : box.globalMatch(QString::fromLatin1(bytes))) {
        QStringList numbers;
        for (const QString& number :
             match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Rounded to whole points, because paper sizes in points are fractions: A4 is 11906
            // twips wide, or 595.3 points, and gives 595.
            numbers << QString::number(qRound(number.toDouble()));
        }
        text.mediaBoxes.push_back(numbers.join(QLatin1Char(' ')).toStdString());
    }
    return text;
}

class QtDrawing : public QtWindow {
  protected:
    QtDrawing() {
        form.Picture1.SetBackColor(Rgb(255, 255, 255));
        // At 15 twips a pixel the red box covers 20 to 80 across and 20 to 60 down, and the text
        // starts at (100, 20). The tests below look for colours at these places.
        form.Picture1.Line(300, 300, 1200, 900, Rgb(255, 0, 0), LineShape::FilledBox);
        form.Picture1.SetForeColor(Rgb(0, 0, 0));
        form.Picture1.SetFontSize(12);
        form.Picture1.SetCurrentX(1500);
        form.Picture1.SetCurrentY(300);
        form.Picture1.Print("Text");
    }

    // Pixels of a colour within a rectangle of the image.
    static int Count(const QImage& image, const QRect& area, QColor color) {
        int count = 0;
        // QRect's right() and bottom() are the last pixels inside, so the loops include them. The
        // match is exact, which leaves blended edge pixels out of the count.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += image.pixelColor(x, y) == color ? 1 : 0;
            }
        }
        return count;
    }

    TempFolder folder;
};

TEST_F(QtDrawing, APictureBoxPaintsItsDisplayList) {
    QWidget* picture = windows.Backend().WidgetOf(form.Picture1);
    form.Picture1.Refresh();
    const QImage image = picture->grab().toImage();
    // The box: twips 300..1200 x 300..900, inside a border of two pixels.
    const QPoint inside(2 + 20, 2 + 20);
    EXPECT_EQ(image.pixelColor(inside + QPoint(10, 10)), QColor(255, 0, 0));
    // The point lies ten pixels beyond the box's right and lower edges, where the background must
    // be untouched.
    EXPECT_EQ(image.pixelColor(2 + 90, 2 + 70), QColor(255, 255, 255));
    // The outermost pixels are left out, as the edge may be drawn differently; the 58 by 38 within
    // must all be red.
    EXPECT_EQ(Count(image, QRect(2 + 21, 2 + 21, 58, 38), QColor(255, 0, 0)), 58 * 38);
    // The text: dark pixels right of the box, none far below it.
    const QRect text(2 + 100, 2 + 20, 60, 25);
    // Fewer white pixels than the area holds means that something was drawn, whatever the shape of
    // the letters.
    EXPECT_LT(Count(image, text, QColor(255, 255, 255)), text.width() * text.height());
    const QRect below(2 + 100, 2 + 60, 60, 20);
    EXPECT_EQ(Count(image, below, QColor(255, 255, 255)), below.width() * below.height());
}

TEST_F(QtDrawing, AButtonPaintsItsPictureInTheMiddle) {
    // Without a caption nothing but the picture can colour the button's middle.
    form.Command1.SetCaption("");
    const Color green = Rgb(0, 160, 0);
    form.Command1.SetPicture(
        Picture{{DrawnBox{0, 0, 150, 150, green, 1, DrawStyle::Solid, FillStyle::Solid, green}}});
    Settle();
    QWidget* button = windows.Backend().WidgetOf(form.Command1);
    const QImage image = button->grab().toImage();
    const QPoint middle(image.width() / 2, image.height() / 2);
    EXPECT_EQ(image.pixelColor(middle), QColor(0, 160, 0));
    // The picture is 150 twips or 10 pixels wide, so centred it reaches about 5 pixels from the
    // middle and a point 8 away is outside it.
    EXPECT_NE(image.pixelColor(middle + QPoint(8, 0)), QColor(0, 160, 0)) << "ten pixels wide";
    form.Command1.SetPicture({});
    Settle();
    EXPECT_NE(button->grab().toImage().pixelColor(middle), QColor(0, 160, 0));
}

TEST_F(QtDrawing, ALabelPaintsItsBorderAndBackStyle) {
    form.Label1.SetContainer(&form.Picture1);
    form.Label1.SetCaption("");
    form.Label1.Move(450, 450, 600, 300);  // pixels 30..70 x 30..50, over the red box
    form.Label1.SetBackColor(Rgb(0, 0, 255));
    form.Label1.SetForeColor(Rgb(0, 128, 0));
    QWidget* picture = windows.Backend().WidgetOf(form.Picture1);
    // The point is inside both the label and the red box beneath, so its colour tells whether the
    // label's background is opaque.
    const QPoint middle(2 + 50, 2 + 40);
    // This is the label's leftmost column, where a border one pixel wide would lie.
    const QPoint edge(2 + 30, 2 + 40);

    // Grabbing the picture box also draws its child widgets, which puts the label and what is
    // under it in one image.
    QImage image = picture->grab().toImage();
    EXPECT_EQ(image.pixelColor(middle), QColor(0, 0, 255)) << "opaque by design";
    EXPECT_EQ(image.pixelColor(edge), QColor(0, 0, 255)) << "no border by design";

    form.Label1.SetBackStyle(BackStyle::Transparent);
    form.Label1.SetBorderStyle(BorderStyle::FixedSingle);
    image = picture->grab().toImage();
    EXPECT_EQ(image.pixelColor(middle), QColor(255, 0, 0)) << "the box shows through";
    EXPECT_EQ(image.pixelColor(edge), QColor(0, 128, 0)) << "a line in the label's colour";
}

TEST_F(QtDrawing, APictureSavesAsABitmapOfTheSurfacesPixels) {
    const auto file = folder.path() / "outl1.bmp";
    ASSERT_TRUE(SavePicture(form.Picture1, file).ok());
    QImage saved;
    ASSERT_TRUE(saved.load(QString::fromStdString(file.string()), "BMP"));
    // The size is that of the surface inside the border. The file's pixels therefore need no
    // offset of 2, and (30, 30) falls in the red box at 20 to 80 by 20 to 60.
    EXPECT_EQ(saved.width(), qRound(form.Picture1.DeviceWidth() / 15));
    EXPECT_EQ(saved.height(), qRound(form.Picture1.DeviceHeight() / 15));
    EXPECT_EQ(saved.pixelColor(30, 30), QColor(255, 0, 0));
    EXPECT_EQ(saved.pixelColor(70, 70), QColor(255, 255, 255));
    EXPECT_LT(Count(saved, QRect(100, 20, 60, 25), QColor(255, 255, 255)), 60 * 25);
}

// A program folder named as an older system wrote it, in Latin-1: Qt could not name the file.
TEST_F(QtDrawing, APictureInAFolderWhoseNameIsNotUtf8LoadsBack) {
    // The byte FF never occurs in valid UTF-8, so the folder's name cannot pass through a QString
    // and back unchanged.
    const auto file = folder.path() / "d\xFF" / "outl1.bmp";
    std::filesystem::create_directory(file.parent_path());
    ASSERT_TRUE(SavePicture(form.Picture1, file).ok());
    const Result<PixelImage> loaded = LoadPicture(file);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    // The width read back shows that the file was really found and decoded.
    EXPECT_EQ(loaded->width, qRound(form.Picture1.DeviceWidth() / 15));
}

TEST_F(QtDrawing, TextMeasuresComeFromTheMappedFonts) {
    const TextMetrics& metrics = *windows.Services().textMetrics;
    Font courier{"Courier", 10};
    // Three narrow and three wide letters measure the same only in a fixed-width font; the sans
    // font below must tell them apart.
    EXPECT_DOUBLE_EQ(metrics.TextWidth(courier, "iii"), metrics.TextWidth(courier, "MMM"))
        << "Courier is mapped to a fixed-width font";
    Font sans{"MS Sans Serif", 10};
    EXPECT_LT(metrics.TextWidth(sans, "iii"), metrics.TextWidth(sans, "MMM"));
    Font bold = sans;
    bold.bold = true;
    EXPECT_GT(metrics.TextWidth(bold, "MMM"), metrics.TextWidth(sans, "MMM"));
    EXPECT_GT(metrics.LineHeight(Font{"Arial", 20}), metrics.LineHeight(Font{"Arial", 10}));
    EXPECT_EQ(metrics.TextWidth(sans, ""), 0);
}

TEST_F(QtDrawing, PagesPrintToAPdfFileWithTheirTextAndPaper) {
    const auto file = folder.path() / "report.pdf";
    // A killed print's temporary is ours to remove; a download's partial file is not.
    std::ofstream(TemporaryFileFor(folder.path() / "killed.pdf")) << "%PDF-1.4 half";
    std::ofstream(folder.path() / "download.pdf.part") << "%PDF-1.4 half";
    QueuedFileDialogs dialogs;
    // The answer is queued before printing, because the printer asks for the file name through the
    // dialogs.
    dialogs.QueueChoice(file.string());
    QtPrinters printers(dialogs, *windows.Services().textMetrics);
    Printer printer(printers, *windows.Services().textMetrics);
    printer.SetFileFolder([] { return std::string("/home/user/plans/"); });
    ASSERT_TRUE(printer.SelectPrinter(QtPrinters::kPdfPrinter).ok());
    ASSERT_TRUE(printer.SetPaperSize(paper::kA4).ok());
    printer.SetFontName("Arial");
    printer.SetFontSize(12);
    printer.Print("Costs of Project 1");
    printer.Line(1440, 2880, 5000, 2880);
    printer.NewPage();
    // The paper is changed after NewPage, so it holds for the second page while the first stays A4
    // upright.
    ASSERT_TRUE(printer.SetPaperSize(paper::kLetter).ok());
    ASSERT_TRUE(printer.SetOrientation(kLandscape).ok());
    printer.Print("Page 2");
    const Status printed = printer.EndDoc();
    ASSERT_TRUE(printed.ok()) << printed.error();

    // The folder set on the printer is only where the dialog opens; the file goes where the choice
    // says.
    EXPECT_EQ(dialogs.Requests().at(0).initialFolder, "/home/user/plans/");
    const PdfText pdf = ReadPdf(file);
    EXPECT_EQ(pdf.pageTexts, (std::vector<std::string>{"Costs of Project 1", "Page 2"}));
    // In points, A4 upright is 595 by 842, and Letter, 612 by 792, has its sides swapped for
    // landscape.
    EXPECT_EQ(pdf.mediaBoxes, (std::vector<std::string>{"0 0 595 842", "0 0 792 612"}));
    EXPECT_FALSE(std::filesystem::exists(TemporaryFileFor(file)));
    // The leftover belongs to another report in the same folder, so a print clears more than its
    // own temporary.
    EXPECT_FALSE(std::filesystem::exists(TemporaryFileFor(folder.path() / "killed.pdf")));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "download.pdf.part"));
}

TEST_F(QtDrawing, ThePdfPrinterRefusesAPaperItHasNoSizeFor) {
    QueuedFileDialogs dialogs;
    QtPrinters printers(dialogs, *windows.Services().textMetrics);
    Printer printer(printers, *windows.Services().textMetrics);
    ASSERT_TRUE(printer.SelectPrinter(QtPrinters::kPdfPrinter).ok());
    ASSERT_TRUE(printer.SetPaperSize(paper::kLegal).ok());
    EXPECT_FALSE(printer.SetPaperSize(paper::kLetterSmall).ok());
    // A refused paper leaves the one set before in force.
    EXPECT_EQ(printer.PaperSize(), paper::kLegal);
}

// The callers tell a failed print; the user who cancelled needs no word of it.
TEST_F(QtDrawing, CancellingThePdfFilePrintsNothingAndIsNoFailure) {
    QueuedFileDialogs dialogs;
    dialogs.QueueCancel();
    QtPrinters printers(dialogs, *windows.Services().textMetrics);
    Printer printer(printers, *windows.Services().textMetrics);
    ASSERT_TRUE(printer.SelectPrinter(QtPrinters::kPdfPrinter).ok());
    printer.SetFileFolder([this] { return folder.path().string(); });
    printer.Print("never printed");
    EXPECT_TRUE(printer.EndDoc().ok());
    // Nothing at all may be left in the folder, a temporary file included.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(QtDrawing, APdfThatCannotBeWrittenFailsAndLeavesNoFile) {
    QueuedFileDialogs dialogs;
    QtPrinters printers(dialogs, *windows.Services().textMetrics);
    // The page is A4 in twips, 11906 by 16838, and has nothing drawn on it; the write has to fail
    // for the path alone.
    PrintedDocument document{
        QtPrinters::kPdfPrinter, {PrintedPage{paper::kA4, kPortrait, 11906, 16838, {}}}, {}};
    // The folder "missing" is never made, and the writer must not create it.
    const auto file = folder.path() / "missing" / "report.pdf";
    EXPECT_FALSE(printers.WritePdf(document, file).ok());
    EXPECT_FALSE(std::filesystem::exists(file));
}

// Qt would write the file under the name it shows, with U+FFFD for the byte.
TEST_F(QtDrawing, APdfNamedWithAByteThatIsNotUtf8IsRefusedAndNothingIsWritten) {
    QueuedFileDialogs dialogs;
    QtPrinters printers(dialogs, *windows.Services().textMetrics);
    PrintedDocument document{
        QtPrinters::kPdfPrinter, {PrintedPage{paper::kA4, kPortrait, 11906, 16838, {}}}, {}};
    const Status written = printers.WritePdf(document, folder.path() / "report\xFF.pdf");
    ASSERT_FALSE(written.ok());
    // The message must name the file in the form PathText gives, since the raw byte is not valid
    // UTF-8.
    EXPECT_NE(written.error().find(PathText(folder.path() / "report\xFF.pdf")), std::string::npos)
        << written.error();
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace kv::test

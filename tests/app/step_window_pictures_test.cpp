#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "place_view.h"
#include "slide_layout.h"
#include "step_board_view.h"
#include "step_window.h"
#include "step_window_fixture.h"
#include "toolkit_words.h"
#include "write_target.h"

namespace {

class StepWindowPicturesTest : public StepWindowTest {
 protected:
  // Columns of the queens a picture of the board shows, row by row, the board's cells placed as
  // a picture of its size without words places them.
  static std::vector<int> queens_in(const QImage& picture, int n) {
    const Box board = lay_out_slide(picture.width(), picture.height(), n, true, 0).board;
    const int side = board.width / n;
    std::vector<int> columns;
    for (int r = 1; r <= n; ++r) {
      int found = 0;
      for (int c = 1; c <= n; ++c) {
        const QRect cell(board.x + (c - 1) * side, board.y + (r - 1) * side, side, side);
        const QPoint probe(cell.left() + cell.width() / 6, cell.bottom() - cell.height() / 6);
        // Near enough: a vector picture's images may be drawn again with their colours rounded.
        const QColor colour = picture.pixelColor(probe);
        const auto near = [&](QRgb queen) {
          const QColor expected(queen);
          return std::abs(colour.red() - expected.red()) < 24 &&
                 std::abs(colour.green() - expected.green()) < 24 &&
                 std::abs(colour.blue() - expected.blue()) < 24;
        };
        if (near(PictureFolder::kWhiteQueen) || near(PictureFolder::kGreyQueen)) found = c;
      }
      columns.push_back(found);
    }
    return columns;
  }
};

// Node 27 of 4 × 4, the first solution, as PNG, JPEG, SVG and PDF: each read back shows its
// queens.
TEST_F(StepWindowPicturesTest, TheBoardAndTreeAsPngSvgAndPdf) {
  StepWindow* window = open(4);
  press_times(Qt::Key_Right, 26);
  const std::vector<int> solution{2, 4, 1, 3};
  QTemporaryDir folder;
  const QSize size = child<StepBoardView>("board")->size();
  ASSERT_TRUE(window->SaveImage(folder.filePath("wezel.png")));
  EXPECT_EQ(queens_in(QImage(folder.filePath("wezel.png")), 4), solution);
  ASSERT_TRUE(window->SaveImage(folder.filePath("wezel.jpg")));
  const QImage jpeg(folder.filePath("wezel.jpg"));
  EXPECT_EQ(QImageReader(folder.filePath("wezel.jpg")).format(), "jpeg");
  EXPECT_EQ(jpeg.size(), QImage(folder.filePath("wezel.png")).size());
  EXPECT_EQ(queens_in(jpeg, 4), solution);

  ASSERT_TRUE(window->SaveImage(folder.filePath("wezel.svg")));
  QSvgRenderer svg(folder.filePath("wezel.svg"));
  ASSERT_TRUE(svg.isValid());
  // Drawn at the picture's own size, a unit of the SVG a pixel.
  QImage drawn(svg.viewBoxF().size().toSize(), QImage::Format_RGB32);
  drawn.fill(Qt::white);
  {
    QPainter painter(&drawn);
    svg.render(&painter);
  }
  EXPECT_GT(drawn.width(), size.width());
  EXPECT_EQ(queens_in(drawn, 4), solution);
  QFile text(folder.filePath("wezel.svg"));
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  const QByteArray written = text.readAll();
  EXPECT_TRUE(written.contains("<image")) << "the pictures as images";
  EXPECT_TRUE(written.contains("<path") || written.contains("<polyline")) << "marks as vectors";

  ASSERT_TRUE(window->SaveImage(folder.filePath("wezel.pdf")));
  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  ASSERT_FALSE(pdftoppm.isEmpty()) << "poppler-utils";
  // At 96 dots an inch a point of the page is a pixel of the screen.
  ASSERT_EQ(QProcess::execute(pdftoppm, {"-png", "-r", "96", "-singlefile",
                                         folder.filePath("wezel.pdf"), folder.filePath("pdf")}),
            0);
  const QImage page(folder.filePath("pdf.png")), png(folder.filePath("wezel.png"));
  EXPECT_EQ(queens_in(page, 4), solution);
  // No margins: the page is the picture, neither shifted nor cropped.
  EXPECT_LE(std::abs(page.width() - png.width()), 1);
  EXPECT_LE(std::abs(page.height() - png.height()), 1);
  for (const QPoint corner : {QPoint(1, 1), QPoint(size.width() - 2, size.height() - 2)}) {
    const QColor seen = page.pixelColor(corner), shown = png.pixelColor(corner);
    EXPECT_LT(std::abs(seen.red() - shown.red()) + std::abs(seen.green() - shown.green()) +
                  std::abs(seen.blue() - shown.blue()),
              48)
        << corner.x() << ", " << corner.y();
  }
}

TEST_F(StepWindowPicturesTest, TheWordsUnderAndWhatCannotBeWritten) {
  StepWindow* window = open(4);
  QTemporaryDir folder;
  ASSERT_TRUE(window->SaveImage(folder.filePath("bez.png")));
  ASSERT_TRUE(window->SaveImage(folder.filePath("z-opisem.png"), {.texts = true}));
  const QImage without(folder.filePath("bez.png")), with_words(folder.filePath("z-opisem.png"));
  // The window's own size either way: the words take room from the views.
  EXPECT_EQ(with_words.size(), without.size());
  const auto lowest_dark = [](const QImage& image) {
    int lowest = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 80) lowest = y;
    return lowest;
  };
  // At the root no queen stands: only words are dark, and only under the views.
  EXPECT_LT(lowest_dark(without), 0);
  EXPECT_GT(lowest_dark(with_words), with_words.height() * 3 / 4) << "the words are painted";
  EXPECT_LT(lowest_dark(with_words), with_words.height() - 2) << "the last line of words is whole";
  EXPECT_FALSE(window->SaveImage(folder.filePath("wezel.gif")));
  EXPECT_NE(message().find("musi się kończyć .png, .jpg, .svg lub .pdf"), std::string::npos);
  EXPECT_FALSE(QFile::exists(folder.filePath("wezel.gif")));
}

// Nothing but a regular file is replaced by a picture or an animation: a named pipe, a device, a
// folder or a link to one is refused, in the words of `krolowe --obraz`, and stays as it was; a
// link to a regular file is written through and stays a link.
TEST_F(StepWindowPicturesTest, OnlyARegularFileIsReplaced) {
  StepWindow* window = open(4);
  QTemporaryDir folder;
  const auto at = [&](const char* name) { return folder.filePath(name).toStdString(); };
  ASSERT_EQ(mkfifo(at("potok.png").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(at("potok.gif").c_str(), 0600), 0);
  ASSERT_TRUE(QDir(folder.path()).mkdir("katalog.png"));
  ASSERT_TRUE(QDir(folder.path()).mkdir("katalog.gif"));
  ASSERT_TRUE(QFile::link(folder.filePath("potok.png"), folder.filePath("do-potoku.png")));
  const struct {
    const char* name;
    const char* says;
  } refused[] = {{"potok.png", "jest potokiem nazwanym"}, {"potok.gif", "jest potokiem nazwanym"},
                 {"katalog.png", "jest folderem"},        {"katalog.gif", "jest folderem"},
                 {"do-potoku.png", "(dowiązanie do"},     {"brak/wezel.png", "nie istnieje"},
                 {"brak/wezel.gif", "nie istnieje"}};
  for (const auto& [name, says] : refused) {
    const QString file = folder.filePath(name);
    const bool saved =
        file.endsWith(".gif")
            ? window->SaveAnimation(file, {.step = StepSession::StepSize::Node, .steps = 3})
            : window->SaveImage(file);
    EXPECT_FALSE(saved) << name;
    EXPECT_EQ(message(), as_sentence(*write_target_refusal(file.toStdString()))) << name;
    EXPECT_NE(message().find(says), std::string::npos) << message();
  }
  struct stat pipe {};
  EXPECT_TRUE(stat(at("potok.png").c_str(), &pipe) == 0 && S_ISFIFO(pipe.st_mode));
  EXPECT_TRUE(QFileInfo(folder.filePath("katalog.png")).isDir());
  // Through a link to a regular file: the file takes the picture, the link stays.
  QFile(folder.filePath("stary.png")).open(QIODevice::WriteOnly);
  ASSERT_TRUE(QFile::link(folder.filePath("stary.png"), folder.filePath("do-starego.png")));
  ASSERT_TRUE(window->SaveImage(folder.filePath("do-starego.png"))) << message();
  EXPECT_TRUE(QFileInfo(folder.filePath("do-starego.png")).isSymLink());
  EXPECT_FALSE(QImage(folder.filePath("stary.png")).isNull());
}

// The toolkit's own dialogs and menus speak Polish, as the window does.
// Every word of the status and of the explanation is on the page of a PDF "z opisem kroku", and
// none lies past its bottom, at a step whose explanation runs over several lines.
TEST_F(StepWindowPicturesTest, EveryWordUnderThePictureFitsOnIt) {
  StepWindow* window = open(8);
  window->GoToTypedNode("114");
  QTemporaryDir folder;
  const QString file = folder.filePath("z-opisem.pdf");
  ASSERT_TRUE(window->SaveImage(file, {.texts = true}));
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  ASSERT_FALSE(pdftotext.isEmpty()) << "poppler-utils";
  QProcess reader;
  reader.start(pdftotext, {"-bbox", file, "-"});
  ASSERT_TRUE(reader.waitForFinished(60000));
  const QString page = QString::fromUtf8(reader.readAllStandardOutput());
  const QRegularExpression height(R"re(<page width="[0-9.]+" height="([0-9.]+)")re");
  const QRegularExpressionMatch page_height = height.match(page);
  ASSERT_TRUE(page_height.hasMatch()) << page.toStdString();
  QStringList words;
  const QRegularExpression word(
      R"re(<word xMin="[0-9.]+" yMin="[0-9.]+" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (const QRegularExpressionMatch& found : word.globalMatch(page)) {
    EXPECT_LE(found.captured(1).toDouble(), page_height.captured(1).toDouble())
        << found.captured(2).toStdString();
    words << found.captured(2);
  }
  const PlaceView& view = window->Model().View();
  const QString said = QString::fromStdString(view.status + " " + view.explanation);
  EXPECT_GT(said.size(), 120) << "a step whose words take lines";
  // The thousands' narrow spaces part words as the page's spaces do.
  const QStringList expected =
      said.split(QRegularExpression(R"([\s\x{00A0}\x{202F}]+)"), Qt::SkipEmptyParts);
  const QString painted = words.join(' ');
  for (const QString& one : expected)
    EXPECT_TRUE(painted.contains(one.toHtmlEscaped())) << one.toStdString();
  EXPECT_TRUE(painted.endsWith(expected.last().toHtmlEscaped())) << painted.toStdString();
}

// "Zapisz obraz…" offers the window's own size and the slides', keeps the choice for the next
// picture, and a picture at a slide's size is of that size, its queens in their squares.
TEST_F(StepWindowPicturesTest, APictureAtTheWindowsSizeOrASlides) {
  StepWindow* window = open(4);
  press_times(Qt::Key_Right, 26);
  const QSize board = child<StepBoardView>("board")->size(),
              tree = child<StepTreeView>("tree")->size();
  const QString own = QString("jak w oknie: %1 × %2")
                          .arg(board.width() + 8 + tree.width())
                          .arg(std::max(board.height(), tree.height()));
  QStringList sizes;
  int kept = -1;
  bool texts_kept = false;
  const auto choose = [&](bool first) {
    QTimer::singleShot(0, [&, first] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      auto* size = dialog->findChild<QComboBox*>("picture_size");
      auto* texts = dialog->findChild<QCheckBox*>("save_texts");
      if (first) {
        for (int k = 0; k < size->count(); ++k) sizes << size->itemText(k);
        size->setCurrentIndex(2);
        texts->setChecked(true);
        // The file's dialog that follows is closed unanswered.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        static_cast<QDialog*>(dialog)->accept();
      } else {
        kept = size->currentIndex();
        texts_kept = texts->isChecked();
        dialog->close();
      }
    });
    QTest::mouseClick(child<QPushButton>("save"), Qt::LeftButton);
  };
  choose(true);
  EXPECT_EQ(sizes, QStringList({own, "slajd 1280 × 720", "slajd 1920 × 1080"}));
  choose(false);
  EXPECT_EQ(kept, 2);
  EXPECT_TRUE(texts_kept);

  QTemporaryDir folder;
  ASSERT_TRUE(window->SaveImage(folder.filePath("slajd.png"), {.size = {1920, 1080}}));
  const QImage slide(folder.filePath("slajd.png"));
  EXPECT_EQ(slide.size(), QSize(1920, 1080));
  EXPECT_EQ(queens_in(slide, 4), (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(StepWindowPicturesTest, TheSaveDialogAndTheFieldsMenusSpeakPolish) {
  install_toolkit_words();
  open(4);
  QStringList buttons;
  // The picture's choices come first, then the file's dialog.
  QTimer::singleShot(0, [&] {
    auto* choices = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(choices, nullptr);
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      for (const QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isVisible()) buttons << button->text().remove('&');
      dialog->close();
    });
    choices->accept();
  });
  QTest::mouseClick(child<QPushButton>("save"), Qt::LeftButton);
  EXPECT_TRUE(buttons.contains("Zapisz")) << buttons.join(", ").toStdString();
  EXPECT_TRUE(buttons.contains("Anuluj")) << buttons.join(", ").toStdString();
  std::unique_ptr<QMenu> menu(child<QLineEdit>("node_field")->createStandardContextMenu());
  QStringList items;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) items << action->text().remove('&').section('\t', 0, 0);
  EXPECT_TRUE(items.contains("Cofnij")) << items.join(", ").toStdString();
  EXPECT_TRUE(items.contains("Zaznacz wszystko")) << items.join(", ").toStdString();
}

}  // namespace

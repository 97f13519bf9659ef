// The windows in English, as a desktop whose language is English shows them: every text a user
// sees or a screen reader hears, in each state of each window, is the catalog's English.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <set>

#include "animation_dialog.h"
#include "exercise_window.h"
#include "picture_dialog.h"
#include "polish_texts.h"
#include "presentation_view.h"
#include "section_stack.h"
#include "step_window_fixture.h"
#include "walk_kinds.h"

namespace {

// The language switched before the windows are made, back to Polish after them.
struct InEnglish {
  SpokenLanguage english{"en"};
};

class EnglishWindowTest : public InEnglish, public StepWindowTest {
 protected:
  EnglishWindowTest() { qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit()); }
  ~EnglishWindowTest() override { qunsetenv("XDG_CONFIG_HOME"); }

  // What is Polish in a text: a letter English has not, Polish quotation marks, or one of the
  // Polish words written without such letters that the windows use.
  static bool polish(const QString& text) {
    static const QString kPolish = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„”");
    static const QRegularExpression kWords(
        "\\b(nie|Nie|Tak|tak|jest|lub|albo|oraz|przez|Policz|Krok|Wariant|Zapisz|Szachownica|"
        "wiersz|wiersza|kolumna|kolumny|Liczba|Odtwarzaj|Wstrzymaj|Dopasuj|Prezentacja|Legenda|"
        "Symetria|Pseudokod|Metoda|Ziarno|Wynik|Pytanie|Lekcja|Przystanek)\\b");
    return std::any_of(text.begin(), text.end(), [](QChar c) { return kPolish.contains(c); }) ||
           text.contains(kWords);
  }

  // Every text of the window's visible widgets: captions, tooltips, what a screen reader hears,
  // the cells and heads of tables, the entries of lists.
  static std::vector<QString> texts_of(QWidget* window) {
    std::vector<QString> texts = {window->windowTitle()};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      if (!widget->isVisibleTo(window)) continue;
      texts.insert(texts.end(), {widget->toolTip(), widget->accessibleName(),
                                 widget->accessibleDescription(), widget->whatsThis()});
      if (auto* label = qobject_cast<QLabel*>(widget)) texts.push_back(label->text());
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts.push_back(button->text());
      if (auto* box = qobject_cast<QGroupBox*>(widget)) texts.push_back(box->title());
      if (auto* edit = qobject_cast<QLineEdit*>(widget))
        texts.insert(texts.end(), {edit->text(), edit->placeholderText()});
      if (auto* spin = qobject_cast<QSpinBox*>(widget))
        texts.insert(texts.end(), {spin->prefix(), spin->suffix()});
      if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) texts.push_back(text->toPlainText());
      if (auto* text = qobject_cast<QTextEdit*>(widget)) texts.push_back(text->toPlainText());
      if (auto* combo = qobject_cast<QComboBox*>(widget))
        for (int k = 0; k < combo->count(); ++k) texts.push_back(combo->itemText(k));
      if (auto* table = qobject_cast<QTableWidget*>(widget)) {
        for (int column = 0; column < table->columnCount(); ++column)
          if (const QTableWidgetItem* head = table->horizontalHeaderItem(column))
            texts.insert(texts.end(), {head->text(), head->toolTip()});
        for (int row = 0; row < table->rowCount(); ++row) {
          if (const QTableWidgetItem* head = table->verticalHeaderItem(row))
            texts.push_back(head->text());
          for (int column = 0; column < table->columnCount(); ++column)
            if (const QTableWidgetItem* cell = table->item(row, column))
              texts.push_back(cell->text());
        }
      }
    }
    return texts;
  }

  // No Polish in any text of the window, `where`, and the texts seen so far kept.
  void expect_english(QWidget* window, const std::string& where) {
    ASSERT_NE(window, nullptr) << where;
    for (const QString& text : texts_of(window)) {
      EXPECT_FALSE(polish(text)) << where << ": " << text.toStdString();
      seen_.insert(text);
    }
  }

  // Each page of both stacks of the step window, `where`.
  void expect_every_page(const std::string& where) {
    for (const char* stack : {"tree_tabs", "side_sections"}) {
      auto* pages = child<SectionStack>(stack);
      for (int page = 0; page < pages->Count(); ++page) {
        pages->SetCurrentIndex(page);
        QTest::qWait(1);
        expect_english(form->OpenedStepWindow(),
                       where + ", " + stack + " page " + std::to_string(page));
      }
      pages->SetCurrentIndex(0);
    }
  }

  QTemporaryDir config_;
  std::set<QString> seen_;
};

TEST_F(EnglishWindowTest, TheMainWindowAfterASearch) {
  form->suwak->SetPosition(8);
  QTest::mouseClick(form->button_start->Widget(), Qt::LeftButton);
  QTest::mouseClick(form->button_metoda1->Widget(), Qt::LeftButton);
  expect_english(form->Widget(), "the main window");
  EXPECT_EQ(form->button_metoda1->Caption(), "Place the queens");
  EXPECT_EQ(form->ile_rozw->Caption(), "92");
  EXPECT_EQ(form->Widget()->windowTitle(), "n-Queens Problem");
}

TEST_F(EnglishWindowTest, TheStepWindowOnEachPageOfEachMethodAndAQuestion) {
  open(6);
  auto* methods = child<QComboBox>("method");
  for (int method = 0; method < methods->count(); ++method) {
    methods->setCurrentIndex(method);
    press_times(Qt::Key_Right, 9);
    expect_every_page("method " + std::to_string(method));
  }
  methods->setCurrentIndex(0);
  // A question of the quiz, its answers and the feedback on one.
  child<QCheckBox>("quiz")->setChecked(true);
  press(Qt::Key_Right);
  expect_english(form->OpenedStepWindow(), "a question");
  QTest::mouseClick(child<QPushButton>("quiz_yes"), Qt::LeftButton);
  expect_english(form->OpenedStepWindow(), "an answer");
  child<QCheckBox>("quiz")->setChecked(false);
  // The estimate, run: its figures with a decimal point.
  QTest::mouseClick(child<QPushButton>("estimate"), Qt::LeftButton);
  expect_every_page("an estimate");
  // Every text came from the catalog: none was left as the Polish it is written in.
  EXPECT_TRUE(seen_.count("Forward"));
  EXPECT_TRUE(seen_.count("&Quiz"));
}

TEST_F(EnglishWindowTest, AVariantItsTreeAndThePresentation) {
  StepWindow* window = open(6);
  child<QCheckBox>("variant_forward")->setChecked(true);
  press_times(Qt::Key_Right, 12);
  expect_every_page("forward checking");
  press(Qt::Key_F5);
  PresentationView* presentation = window->Presentation();
  ASSERT_NE(presentation, nullptr);
  presentation->showNormal();
  presentation->resize(1024, 768);
  QTest::keyClick(presentation, Qt::Key_Right);
  expect_english(presentation, "the presentation");
}

TEST_F(EnglishWindowTest, TheExerciseItsQuestionsAndItsSummary) {
  open(8);
  QTest::mouseClick(child<QPushButton>("exercise"), Qt::LeftButton);
  auto* exercise = form->Widget()->findChild<ExerciseWindow*>("exercise_window");
  expect_english(exercise, "the exercise's start");
  exercise->findChild<QSpinBox*>("exercise_count")->setValue(8);
  exercise->findChild<QLineEdit*>("exercise_student")->setText("Ann Newman");
  QTest::mouseClick(exercise->findChild<QPushButton*>("exercise_begin"), Qt::LeftButton);
  while (!exercise->Current()->over()) {
    expect_english(exercise, "a question");
    if (exercise->Current()->question().takes_number()) {
      QTest::keyClicks(exercise->findChild<QLineEdit*>("exercise_typed"), "2");
      QTest::mouseClick(exercise->findChild<QPushButton*>("exercise_give"), Qt::LeftButton);
    } else {
      QTest::mouseClick(exercise->findChild<QPushButton*>("exercise_yes"), Qt::LeftButton);
    }
    expect_english(exercise, "an answer");
    QTest::mouseClick(exercise->findChild<QPushButton*>("exercise_next"), Qt::LeftButton);
  }
  expect_english(exercise, "the summary");
  EXPECT_TRUE(exercise->SummaryText().startsWith("Exercise: the n-queens problem\n"));
}

TEST_F(EnglishWindowTest, TheDialogs) {
  StepWindow* window = open(8);
  const WalkKind& kind = walk_kind(SearchMethod::Backtracking);
  AnimationDialog animation(window, {}, {}, kind, QSize(800, 600), nullptr);
  animation.show();
  expect_english(&animation, "the animation's dialog");
  PictureDialog picture(window, QSize(800, 600), {});
  picture.show();
  expect_english(&picture, "the picture's dialog");
}

}  // namespace

/*
 * Checks what an exercise leaves on paper: the summary with its check code, the reading back of
 * that summary, the answer key, and the SHA-256 function. Most summary tests have answered_summary
 * play an exercise to its end with fixed times and a wrong third answer, then compare the text,
 * pass it to check_summary, or alter it with replaced first. The answers are taken from each
 * question's own stored solution, so these tests say nothing about whether that solution is
 * correct. Board, seed and question count are the same throughout, which is what makes the literal
 * scores and header lines hold.
 */
#include "exercise_summary.h"

#include <gtest/gtest.h>

#include <set>

#include "exercise.h"
#include "exercise_key.h"
#include "polish_texts.h"
#include "sha256.h"
#include "summary_check.h"
#include "translation.h"

namespace {

using Answer = Exercise::Answer;

// Writes the high four bits of each byte first, as digests are usually printed: 0xe3 becomes "e3".
std::string hex(const std::array<uint8_t, 32>& digest) {
  std::string text;
  for (const uint8_t byte : digest) {
    text += "0123456789abcdef"[byte >> 4];
    text += "0123456789abcdef"[byte & 15];
  }
  return text;
}

// Only student and attempt vary. The 6 × 6 board, seed 4242 and 8 questions are repeated literally
// in the expected texts below, so changing them here means changing those too.
ExerciseSetup setup_of(const std::string& student, int32_t attempt) {
  return {.n = 6, .seed = 4242, .count = 8, .student = student, .attempt = attempt};
}

// The right answer, as the key gives it.
Answer right_answer(const ExerciseQuestion& question) {
  if (question.takes_number()) return {Answer::Kind::Number, int64_t(question.number)};
  return {question.yes ? Answer::Kind::Yes : Answer::Kind::No};
}

// A yes or no is turned round; a number is moved to a neighbour that Grade still accepts as an
// answer. The 7 is n + 1 for the board of setup_of: a column of 6 wraps to 0, "no promising
// square", instead of becoming 7, which is off the board and would be refused.
Answer wrong_answer(const ExerciseQuestion& question) {
  if (!question.takes_number()) return {question.yes ? Answer::Kind::No : Answer::Kind::Yes};
  // Row 1's queen may attack too; no other answer is ever refused and wrong for all kinds.
  return {Answer::Kind::Number,
          question.kind == ExerciseKind::NextQueen  ? (int64_t(question.number) + 1) % 7
          : question.kind == ExerciseKind::Attacker ? question.row - 1
                                                    : int64_t(question.number) + 1};
}

// An exercise of six questions answered at 10:00:01, 10:00:02…, the third one wrong.
std::string answered_summary(const ExerciseSetup& setup) {
  Exercise exercise(setup, "04.01.2027, 09:59:30");
  // Grade moves the exercise on to the next question, so the loop ends once all 8 are answered.
  // The time is built with one digit for k, which gives proper times only up to nine questions.
  for (int k = 1; !exercise.over(); ++k) {
    const ExerciseQuestion& asked = exercise.question();
    exercise.Grade(k == 3 ? wrong_answer(asked) : right_answer(asked),
                   "10:00:0" + std::to_string(k));
  }
  return exercise.summary_text("04.01.2027, 10:12:00");
}

// Changes the first occurrence only. A missing text is reported as a failure, so an edit that
// changed nothing cannot pass for one that was tested.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

TEST(Sha256, MatchesThePublishedDigests) {
  EXPECT_EQ(hex(sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(hex(sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // 56 bytes: the length no longer fits the first block.
  EXPECT_EQ(hex(sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // A million bytes are exactly 15625 blocks of 64, so the padding and the length need a block of
  // their own.
  EXPECT_EQ(hex(sha256(std::string(1000000, 'a'))),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(ExerciseStudents, NamesAndAttemptsDrawSheetsOfTheirOwn) {
  // Equal sheets collapse in the set, so a size of 4 at the end means that two students with two
  // attempts each got four different sheets.
  std::set<std::vector<std::string>> sheets;
  for (const std::string student : {"Anna Nowak", "Jan Kowalski"}) {
    for (const int32_t attempt : {1, 2}) {
      const Exercise exercise(setup_of(student, attempt), "");
      std::vector<std::string> sheet;
      // The placing goes into the comparison with the text, because two questions may read the
      // same and differ only in where the queens stand.
      for (const ExerciseQuestion& question : exercise.questions())
        sheet.push_back(question.text + placing_words(question));
      sheets.insert(sheet);
      // The same student and attempt, the same sheet; the name as typed is tidied first.
      const Exercise again(setup_of(tidy_student_name("  " + student + "\t"), attempt), "");
      for (size_t k = 0; k < sheet.size(); ++k)
        EXPECT_EQ(again.questions()[k].text + placing_words(again.questions()[k]), sheet[k]);
    }
  }
  EXPECT_EQ(sheets.size(), 4u);
  EXPECT_EQ(tidy_student_name("  Anna   Maria \t Nowak "), "Anna Maria Nowak");
}

TEST(ExerciseStudents, ANameThatCannotStandInASummaryIsRefused) {
  EXPECT_FALSE(student_name_refusal("Zażółć Gęślą-Jaźń"));
  // Among these are a name one byte too long, a line break, which would split the name's line in
  // the summary, the control character DEL, a UTF-8 lead byte with nothing after it, and an
  // overlong encoding of a slash.
  for (const std::string& name :
       {std::string(), std::string(kLongestStudentName + 1, 'a'), std::string("Anna\nNowak"),
        std::string("Anna\x7f"), std::string("Anna \xC5"), std::string("\xC0\xAF")})
    EXPECT_TRUE(student_name_refusal(name)) << name;
}

TEST(ExerciseSummary, SaysWhoWhenEveryAnswerItsTimeAndACheckCode) {
  const std::string summary = answered_summary(setup_of("Anna Nowak", 2));
  // rfind with position 0 looks at the start of the text only, so this compares a prefix. Seven of
  // eight is 87.5%, shown rounded up to 88%.
  EXPECT_EQ(summary.rfind("Ćwiczenie: problem n królowych\n"
                          "Imię i nazwisko: Anna Nowak\n"
                          "Próba: 2\n"
                          "Szachownica 6 × 6, ziarno 4242, 8 pytań\n"
                          "Wyniki: po każdym pytaniu\n"
                          "Okno krok po kroku i wyniki wyszukiwania: niedostępne\n"
                          "Początek: 04.01.2027, 09:59:30\n"
                          "Koniec: 04.01.2027, 10:12:00\n"
                          "Wynik: 7 z 8 (88%).\n",
                          0),
            0u)
      << summary;
  EXPECT_NE(summary.find("   Odpowiedź o 10:00:03: "), std::string::npos);
  EXPECT_NE(summary.find(" — źle.\n"), std::string::npos);
  // The last occurrence of the label is the one that counts. The code is computed over everything
  // before it, the label itself left out, and only a line break follows the code.
  const size_t code = summary.rfind(summary_words().check_code);
  ASSERT_NE(code, std::string::npos);
  EXPECT_EQ(summary.substr(code),
            summary_words().check_code + summary_check_code(summary.substr(0, code)) + "\n");
  EXPECT_EQ(summary_check_code("").size(), 19u);
}

TEST(ExerciseSummary, ResultsAtTheEndAreShownOnlyInTheSummary) {
  ExerciseSetup setup = setup_of("Anna Nowak", 1);
  setup.results_at_end = true;
  Exercise exercise(setup, "");
  while (!exercise.over()) {
    // The answers come from wrong_answer, yet the feedback must be the same neutral sentence each
    // time; the solution appears only in the summary.
    const Exercise::Graded graded = exercise.Grade(wrong_answer(exercise.question()), "");
    EXPECT_FALSE(graded.refused);
    EXPECT_EQ(graded.feedback, "Odpowiedź zapisana. Czy jest dobra, pokaże podsumowanie na końcu.");
  }
  const std::string summary = exercise.summary_text("");
  EXPECT_NE(summary.find("Wyniki: dopiero w podsumowaniu\n"), std::string::npos);
  EXPECT_NE(summary.find("Właściwa odpowiedź: "), std::string::npos);
}

TEST(ExerciseSummary, TheCheckFindsASummaryWholeAndEachEditOfIt) {
  const std::string summary = answered_summary(setup_of("Anna Nowak", 2));
  const SummaryCheck whole = check_summary(summary);
  EXPECT_EQ(whole.state, SummaryCheck::State::Whole);
  EXPECT_EQ(whole.setup.student, "Anna Nowak");
  EXPECT_EQ(whole.setup.attempt, 2);
  EXPECT_EQ(whole.right, 7u);
  EXPECT_EQ(whole.answered, 8u);
  EXPECT_EQ(whole.started, "04.01.2027, 09:59:30");
  // As a Windows editor saves it, and inside the PDF's metadata, it is still whole.
  std::string windows;
  // Each line break becomes CR LF, so the check must not depend on the kind of line ending.
  for (const char c : summary) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(check_summary(windows).state, SummaryCheck::State::Whole);
  EXPECT_EQ(check_summary("%PDF-1.4\n" + summary_pdf_metadata(summary) + "\n%%EOF").state,
            SummaryCheck::State::Whole);

  // Each pair changes one value and leaves the line's form intact, so the summary can still be
  // read and the expected state is Edited, not Unread.
  const std::vector<std::pair<std::string, std::string>> edits = {
      {"Wynik: 7 z 8 (88%).", "Wynik: 8 z 8 (100%)."},
      {" — źle.", " — dobrze."},
      {"Imię i nazwisko: Anna Nowak", "Imię i nazwisko: Anna Nowakowa"},
      {"Próba: 2", "Próba: 1"},
      {"Odpowiedź o 10:00:05", "Odpowiedź o 10:00:15"},
      {"Koniec: 04.01.2027, 10:12:00", "Koniec: 04.01.2027, 10:02:00"},
      {"Wyniki: po każdym pytaniu", "Wyniki: dopiero w podsumowaniu"},
  };
  for (const auto& [from, to] : edits) {
    const SummaryCheck edited = check_summary(replaced(summary, from, to));
    EXPECT_EQ(edited.state, SummaryCheck::State::Edited) << to;
  }
  // Cut short, it is no longer whole.
  EXPECT_EQ(check_summary(summary.substr(0, summary.size() / 3)).state,
            SummaryCheck::State::Edited);
  // Unread is for text that cannot be taken for a summary at all. The last one turns the board
  // into 66 × 6, which counts as unreadable although the rest is untouched.
  for (const std::string& not_one :
       {std::string(), std::string("Wynik: 10 z 10"), std::string("%PDF-1.4"),
        replaced(summary, "Szachownica 6", "Szachownica 66")})
    EXPECT_EQ(check_summary(not_one).state, SummaryCheck::State::Unread) << not_one;
}

// A summary written in English is read back in English, whatever language the check speaks, and
// its edits are seen as the Polish one's are.
TEST(ExerciseSummary, ASummaryInEnglishIsCheckedInTheLanguageItIsWrittenIn) {
  // Declared outside the block so that the text outlives english: the check below runs after the
  // language is Polish again.
  std::string summary;
  {
    const SpokenLanguage english("en");
    summary = answered_summary(setup_of("Ann Newman", 3));
  }
  EXPECT_EQ(summary.substr(0, summary.find('\n')), "Exercise: the n-queens problem");
  const SummaryCheck whole = check_summary(summary);
  EXPECT_EQ(whole.state, SummaryCheck::State::Whole);
  EXPECT_EQ(whole.setup.student, "Ann Newman");
  EXPECT_EQ(whole.setup.attempt, 3);
  EXPECT_EQ(whole.right, 7u);
  EXPECT_EQ(check_summary(replaced(summary, "Score: 7 of 8", "Score: 8 of 8")).state,
            SummaryCheck::State::Edited);
  // The check's own words stay in its language.
  EXPECT_EQ(i18n("Wynik: %1 z %2 (%3%).", 1, 2, 50), "Wynik: 1 z 2 (50%).");
}

TEST(ExerciseKey, GivesTheQuestionsOfTheStudentsAttemptWithTheirAnswers) {
  const ExerciseSetup setup = setup_of("Jan Kowalski", 3);
  const std::string key = answer_key_text(setup);
  EXPECT_EQ(key.rfind("Klucz odpowiedzi: Jan Kowalski, próba 3\nSzachownica 6 × 6, ziarno 4242, "
                      "8 pytań\n",
                      0),
            0u)
      << key;
  const Exercise exercise(setup, "");
  // The search for each block starts where the previous one was found, so the key has to list the
  // questions in the exercise's order.
  size_t at = 0;
  for (size_t k = 0; k < exercise.questions().size(); ++k) {
    const ExerciseQuestion& asked = exercise.questions()[k];
    const std::string block =
        std::to_string(k + 1) + ". " + asked.text + "\n" + placing_words(asked) +
        "   Odpowiedź: " + answer_text(right_answer(asked)) + "\n   " + asked.why + "\n";
    at = key.find(block, at);
    ASSERT_NE(at, std::string::npos) << block;
  }
}

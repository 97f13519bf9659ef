/*
 * Checks a handed-in summary by doing its exercise again. check_summary takes the text out of the
 * bytes, tries the offered languages until read_summary accepts the header and the answers, feeds
 * those answers to a new Exercise and compares the text that Exercise writes with the one given.
 * Parsing and rewriting both lean on the program's present language, so the TextsIn made for the
 * matching language has to live until the comparison is done. summary_pdf_metadata is the writing
 * side for PDFs: it packs the text in base64 between the tags that summary_text_of looks for, so
 * the two must change together.
 */
#include "summary_check.h"

#include <vector>

#include "exercise.h"
#include "exercise_summary.h"
#include "translation.h"

namespace {

constexpr std::string_view kTextOpen = "<krolowe:podsumowanie>";
constexpr std::string_view kTextClose = "</krolowe:podsumowanie>";
constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes make 24 bits, the first byte highest, cut into four digits of six bits. For "Ma" the
// group is 0x4D6100, its digits 19, 22 and 4, and `left` is 2, so the text is "TWE=". With three
// or more bytes left, k never passes `left` and no '=' is written.
std::string base64(std::string_view bytes) {
  std::string text;
  for (size_t at = 0; at < bytes.size(); at += 3) {
    uint32_t group = uint32_t(uint8_t(bytes[at])) << 16;
    if (at + 1 < bytes.size()) group |= uint32_t(uint8_t(bytes[at + 1])) << 8;
    if (at + 2 < bytes.size()) group |= uint8_t(bytes[at + 2]);
    // One byte left makes two digits, two make three, and '=' fills the group.
    const size_t left = bytes.size() - at;
    for (size_t k = 0; k < 4; ++k) text += k <= left ? kBase64[(group >> (18 - 6 * k)) & 63] : '=';
  }
  return text;
}

// Gathers six bits a digit and gives out a byte once eight wait, so fewer than eight remain
// between digits: "TWE=" gives 0x4D after W with 4 bits left, then 0x61 after E with 2, and those
// are dropped. `group` is never cleared; old bits leave at its top and the mask hides the rest. A
// character outside the alphabet refuses the whole text.
std::optional<std::string> unbase64(std::string_view text) {
  std::string bytes;
  uint32_t group = 0;
  int bits = 0;
  for (const char c : text) {
    if (c == '=') break;
    if (c == '\n' || c == '\r' || c == ' ') continue;
    const size_t value = kBase64.find(c);
    if (value == std::string_view::npos) return std::nullopt;
    group = group << 6 | uint32_t(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += char((group >> bits) & 0xff);
    }
  }
  return bytes;
}

// The text of a summary: from a PDF's metadata, without a byte-order mark, lines ending in LF.
std::optional<std::string> summary_text_of(std::string_view bytes) {
  if (bytes.substr(0, 5) == "%PDF-") {
    const size_t open = bytes.find(kTextOpen);
    const size_t close = open == std::string_view::npos ? open : bytes.find(kTextClose, open);
    if (close == std::string_view::npos) return std::nullopt;
    const size_t from = open + kTextOpen.size();
    return unbase64(bytes.substr(from, close - from));
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::string text;
  for (size_t at = 0; at < bytes.size(); ++at)
    if (!(bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')) text += bytes[at];
  return text;
}

// The lines are views into `text`, whose string must outlive them. Empty lines are kept, so that
// the header's line numbers hold, but an LF at the end opens no further line: "a\n\nb\n" gives
// three.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The rest of a line after `label`, or none where it does not begin so.
std::optional<std::string_view> after(std::string_view line, std::string_view label) {
  if (line.substr(0, label.size()) != label) return std::nullopt;
  return line.substr(label.size());
}

// The number that begins `text`, its digits removed from it.
std::optional<uint64_t> leading_number(std::string_view& text) {
  // At most 18 digits are taken, which keeps the value under 10^18 and so within int64_t, as
  // answer_of needs when it turns the sign. Further digits stay in `text`: answer_of then refuses
  // it, and numbers_of reads them as one more number.
  size_t digits = 0;
  uint64_t value = 0;
  while (digits < text.size() && digits < 18 && text[digits] >= '0' && text[digits] <= '9')
    value = value * 10 + uint64_t(text[digits++] - '0');
  if (digits == 0) return std::nullopt;
  text.remove_prefix(digits);
  return value;
}

std::optional<Exercise::Answer> answer_of(std::string_view text) {
  if (text == answer_text({Exercise::Answer::Kind::Yes}))
    return Exercise::Answer{Exercise::Answer::Kind::Yes};
  if (text == answer_text({Exercise::Answer::Kind::No}))
    return Exercise::Answer{Exercise::Answer::Kind::No};
  const bool negative = text.substr(0, 1) == "-";
  if (negative) text.remove_prefix(1);
  const std::optional<uint64_t> number = leading_number(text);
  if (!number || !text.empty()) return std::nullopt;
  return Exercise::Answer{Exercise::Answer::Kind::Number,
                          negative ? -int64_t(*number) : int64_t(*number)};
}

struct GivenAnswer {
  Exercise::Answer answer;
  std::string time;
};

// The numbers of a line in their order: "Szachownica 8 × 8, ziarno 5, 10 pytań" gives
// 8, 8, 5, 10.
std::vector<uint64_t> numbers_of(std::string_view line) {
  std::vector<uint64_t> numbers;
  while (!line.empty()) {
    if (const std::optional<uint64_t> number = leading_number(line)) {
      numbers.push_back(*number);
      continue;
    }
    line.remove_prefix(1);
  }
  return numbers;
}

// The header's fields into `check`, and the answers as given, in the program's language; false
// where a field is missing or out of its range, which no exercise writes.
bool read_summary(const std::vector<std::string_view>& lines, SummaryCheck& check,
                  std::vector<GivenAnswer>& answers) {
  const SummaryWords& words = summary_words();
  if (lines.size() < 10 || lines[0] != words.title) return false;
  const auto name = after(lines[1], words.name);
  std::optional<std::string_view> attempt = after(lines[2], words.attempt);
  const auto results = after(lines[4], words.results);
  const auto aids = after(lines[5], words.aids);
  const auto started = after(lines[6], words.started);
  const auto ended = after(lines[7], words.ended);
  if (!name || !attempt || !results || !aids || !started || !ended) return false;
  check.setup.student = std::string(*name);
  check.started = std::string(*started);
  check.ended = std::string(*ended);
  const std::optional<uint64_t> tried = leading_number(*attempt);
  // The board's line is read for its numbers; the summary written again shows its words whole.
  const std::vector<uint64_t> board = numbers_of(lines[3]);
  if (!tried || board.size() != 4 || board[0] != board[1]) return false;
  const std::optional<uint64_t> n = board[0], seed = board[2], count = board[3];
  // Compared as uint64_t, before the casts to int32_t below, which could turn a far larger number
  // into one that looks in range.
  if (*tried < 1 || *tried > uint64_t(kMostAttempts) || *n < uint64_t(kSmallestExerciseBoard) ||
      *n > uint64_t(kLargestExerciseBoard) || *seed < 1 || *seed > kLargestExerciseSeed ||
      *count < 1 || *count > uint64_t(kMostExerciseQuestions))
    return false;
  check.setup.attempt = int32_t(*tried);
  check.setup.n = int32_t(*n);
  check.setup.seed = *seed;
  check.setup.count = int32_t(*count);
  check.setup.results_at_end = *results == words.at_end;
  check.setup.with_aids = *aids == words.allowed;
  // What an answer's line begins with, up to its time.
  const std::string answer_line = i18n("   Odpowiedź o %1: %2 — dobrze.\n", "\x01", "");
  // The \x01 put in for the time marks where the fixed words of the translated line end.
  // `answered` is a view into answer_line, which must live as long as the loop below.
  const std::string_view answered =
      std::string_view(answer_line).substr(0, answer_line.find('\x01'));
  for (const std::string_view line : lines) {
    std::optional<std::string_view> given = after(line, answered);
    if (!given) continue;
    // The first ": " ends the time, so a colon with no space after it, as in 10:15, does not cut
    // it; the last " — " ends the answer. The verdict after the dash is not read, since the answer
    // is graded again.
    const size_t colon = given->find(": ");
    const size_t dash = given->rfind(" — ");
    if (colon == std::string_view::npos || dash == std::string_view::npos || dash < colon)
      return false;
    const std::optional<Exercise::Answer> answer =
        answer_of(given->substr(colon + 2, dash - colon - 2));
    if (!answer || answers.size() == *count) return false;
    answers.push_back({*answer, std::string(given->substr(0, colon))});
  }
  return true;
}

}  // namespace

SummaryCheck check_summary(std::string_view bytes) {
  SummaryCheck check;
  const std::optional<std::string> text = summary_text_of(bytes);
  // Read, graded and written again in the language it was written in.
  std::optional<TextsIn> written_in;
  std::vector<GivenAnswer> answers;
  bool read = false;
  for (const std::string& language : languages_offered()) {
    if (!text) break;
    written_in.emplace(language);
    // read_summary may fill in part of both before it refuses, so each language starts from empty
    // ones.
    check = SummaryCheck{};
    answers.clear();
    if ((read = read_summary(lines_of(*text), check, answers))) break;
    written_in.reset();
  }
  if (!read) {
    check.problem = i18n("to nie jest podsumowanie ćwiczenia albo jego nagłówek jest zmieniony");
    return check;
  }
  // From here the header is readable, so each early return below leaves Edited, with `right` and
  // `answered` still 0.
  check.state = SummaryCheck::State::Edited;
  if (student_name_refusal(check.setup.student)) return check;
  Exercise again(check.setup, check.started);
  for (GivenAnswer& given : answers)
    if (again.Grade(given.answer, std::move(given.time)).refused) return check;
  check.right = again.right();
  check.answered = again.answered().size();
  // Whole needs a finished exercise and a text equal byte for byte; this is where words that
  // read_summary skipped or took loosely, such as an answer's verdict, are compared.
  if (again.over() && again.summary_text(check.ended) == *text)
    check.state = SummaryCheck::State::Whole;
  return check;
}

std::string summary_pdf_metadata(std::string_view summary) {
  return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
         "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
         "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
         "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
         "xmlns:krolowe=\"urn:krolowe:podsumowanie:1\">\n"
         "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
         summary_words().title + "</rdf:li></rdf:Alt></dc:title>\n" + std::string(kTextOpen) +
         base64(summary) + std::string(kTextClose) +
         "\n</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
}

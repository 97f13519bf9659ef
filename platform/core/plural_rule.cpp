/*
 * Parses a C expression in n into a tree and evaluates that tree for a count. The reader goes
 * through the text once: conditional() calls binary(), which descends level by level to unary(),
 * which returns to conditional() inside parentheses. An empty tree marks a fault and travels up to
 * whole(), so a rule is built only from a complete expression. Evaluation changes nothing in the
 * tree.
 */
#include "plural_rule.h"

#include <cctype>
#include <string>
#include <vector>

struct PluralRule::Node {
  // A number, n, or an operator over one, two or three operands.
  std::string op;
  // Meaningful only where op is "#", the mark of a number.
  uint64_t value = 0;
  // Operators have a, all but "!" have b, and only "?" has c; evaluate() follows these pointers
  // unchecked, relying on joined() to refuse a missing operand.
  std::unique_ptr<Node> a, b, c;
};

namespace {

using Node = PluralRule::Node;
using Tree = std::unique_ptr<Node>;

// A recursive descent over C's precedence, from the conditional down to the operand; every
// level says "none" by an empty tree, and the reader stops at the first fault.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  Tree whole() {
    Tree tree = conditional();
    skip_spaces();
    // Anything left over is a fault: "n 5" gives no tree, not the tree of "n".
    if (at_ < text_.size()) return nullptr;
    return tree;
  }

 private:
  // Both conditional() and unary() count towards this, so a pair of parentheses costs two: 31
  // nested pairs are read, 32 are refused.
  static constexpr int kDeepest = 64;

  void skip_spaces() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }

  bool take(std::string_view token) {
    skip_spaces();
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }

  static Tree joined(std::string op, Tree a, Tree b = nullptr, Tree c = nullptr) {
    if (!a || (op != "!" && !b) || (op == "?" && !c)) return nullptr;
    auto node = std::make_unique<Node>();
    node->op = std::move(op);
    node->a = std::move(a);
    node->b = std::move(b);
    node->c = std::move(c);
    return node;
  }

  Tree conditional() {
    // Early returns may leave depth_ raised; the empty tree they give fails the whole reading, so
    // it no longer matters.
    if (++depth_ > kDeepest) return nullptr;
    Tree test = binary(0);
    if (test && take("?")) {
      Tree yes = conditional();
      if (!take(":")) return nullptr;
      // Recursing here groups to the right: "n==1 ? 0 : n==2 ? 1 : 2" puts the second test in the
      // first one's "no" branch.
      Tree no = conditional();
      test = joined("?", std::move(test), std::move(yes), std::move(no));
    }
    --depth_;
    return test;
  }

  // Levels of binary operators, loosest first; within a level, the longer token first.
  Tree binary(size_t level) {
    // Were "<" tried before "<=", "n<=4" would leave "=4", which is no operand.
    static const std::vector<std::vector<std::string_view>> levels = {
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
    if (level == levels.size()) return unary();
    Tree left = binary(level + 1);
    for (bool more = true; left && more;) {
      more = false;
      for (std::string_view op : levels[level]) {
        if (!take(op)) continue;
        // Joining before the next operator is looked for groups to the left: 5-1-1 is (5-1)-1,
        // which is 3.
        left = joined(std::string(op), std::move(left), binary(level + 1));
        more = true;
        break;
      }
    }
    return left;
  }

  Tree unary() {
    if (++depth_ > kDeepest) return nullptr;
    Tree tree;
    if (take("!")) {
      tree = joined("!", unary());
    } else if (take("(")) {
      tree = conditional();
      if (!take(")")) tree = nullptr;
    } else if (take("n")) {
      tree = std::make_unique<Node>();
      tree->op = "n";
    } else {
      // Eighteen digits always fit 64 bits. A nineteenth stays unread and then fails the reading,
      // as does an operand without digits.
      skip_spaces();
      const size_t start = at_;
      uint64_t value = 0;
      while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) &&
             at_ - start < 18)
        value = value * 10 + uint64_t(text_[at_++] - '0');
      if (at_ > start) {
        tree = std::make_unique<Node>();
        tree->op = "#";
        tree->value = value;
      }
    }
    --depth_;
    return tree;
  }

  std::string_view text_;
  size_t at_ = 0;
  int depth_ = 0;
};

uint64_t evaluate(const Node& node, uint64_t n) {
  const std::string& op = node.op;
  if (op == "#") return node.value;
  if (op == "n") return n;
  const uint64_t a = evaluate(*node.a, n);
  if (op == "!") return !a;
  if (op == "?") return a ? evaluate(*node.b, n) : evaluate(*node.c, n);
  if (op == "&&") return a && evaluate(*node.b, n);
  if (op == "||") return a || evaluate(*node.b, n);
  const uint64_t b = evaluate(*node.b, n);
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  if (op == "<") return a < b;
  if (op == ">") return a > b;
  if (op == "<=") return a <= b;
  if (op == ">=") return a >= b;
  if (op == "+") return a + b;
  // Unsigned, so 0 - 1 wraps to a huge number; find_plural() turns such a form into 0.
  if (op == "-") return a - b;
  if (op == "*") return a * b;
  // A division by zero chooses the first form rather than stopping the program.
  if (op == "/") return b ? a / b : 0;
  return b ? a % b : 0;
}

}  // namespace

std::optional<PluralRule> PluralRule::read(std::string_view expression) {
  Tree root = Reader(expression).whole();
  if (!root) return std::nullopt;
  return PluralRule(std::move(root));
}

PluralRule::PluralRule() : PluralRule(Reader("n != 1").whole()) {}
PluralRule::PluralRule(std::unique_ptr<Node> root) : root_(std::move(root)) {}
// The moves and the destructor are defined here because unique_ptr needs the complete Node to
// delete it, and the header only declares it.
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;
PluralRule::~PluralRule() = default;

// A rule that has been moved from holds no tree and must not be asked.
uint64_t PluralRule::form_of(uint64_t n) const {
  return evaluate(*root_, n);
}

#include "toolkit_words.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

#include "translation.h"

namespace {

// Where the toolkit's Polish says it otherwise than this program does ("Zachowaj" for the
// save dialog's button), the program's word; looked up before the toolkit's translations.
class ProgramWords : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    const bool dialog =
        std::strcmp(context, "QFileDialog") == 0 || std::strcmp(context, "QPlatformTheme") == 0;
    if (!dialog) return {};
    if (std::strcmp(source, "&Save") == 0) return QString::fromUtf8("&Zapisz");
    if (std::strcmp(source, "Save") == 0) return QString::fromUtf8("Zapisz");
    return {};
  }
};

}  // namespace

void install_toolkit_words() {
  // The toolkit speaks English of itself; another language is the program's.
  const std::string& language = program_language();
  if (language == "en") return;
  static QTranslator toolkit;
  if (toolkit.load(QLocale(QString::fromStdString(language)), "qtbase", "_",
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&toolkit);
  if (language != "pl") return;
  static ProgramWords program;
  QCoreApplication::installTranslator(&program);
}

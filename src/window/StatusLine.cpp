/*
 * Builds the status line's texts from file names and from warnings held as Windows-1252 bytes.
 * ReadText gathers a read's warnings, adds the replaced-data warning where it applies, and hands
 * them to WarningsText, which decodes them and places them behind the file's name. WrittenText
 * names each written file without its folder, after a count text.
 */
#include "window/StatusLine.h"

#include "core/Cp1252.h"
#include "core/reading/ReadWarnings.h"
#include "view/ControlTexts.h"
#include "window/TextConversion.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace qorwin {
namespace {

const QString NameSeparator = QStringLiteral(", ");
const QString WarningSeparator = QStringLiteral(" \u00b7 ");
const QString AfterFileName = QStringLiteral(": ");

} // namespace

QString WrittenText(const std::vector<std::string> &fileNames, qor::Language language) {
    const qor::StatusTexts &texts = qor::ControlTextsFor(language).status;
    QStringList names;
    for (const std::string &fileName : fileNames)
        names << QFileInfo(QFile::decodeName(QByteArray::fromStdString(fileName))).fileName();
    // One file takes the fixed singular text; three files give "3" followed by the plural text.
    const QString count = fileNames.size() == 1
                              ? FromUtf8(texts.oneFileWritten)
                              : QString::number(fileNames.size()) + FromUtf8(texts.filesWritten);
    return count + names.join(NameSeparator);
}

QString WarningsText(const QString &fileName, const std::vector<std::string> &warnings,
                     qor::Language language) {
    if (warnings.empty())
        return {};
    QStringList texts;
    for (const std::string &warning : warnings)
        texts << FromCp1252(warning);
    return QFileInfo(fileName).fileName() + AfterFileName +
           FromUtf8(qor::ControlTextsFor(language).status.warning) + texts.join(WarningSeparator);
}

QString ReadText(const QString &fileName, const qor::ReadReport &report, bool dataListEmpty,
                 bool replacedData, qor::Language language) {
    std::vector<std::string> warnings = qor::ReadWarnings(report, dataListEmpty, language);
    if (dataListEmpty && replacedData)
        warnings.push_back(qor::Utf8ToCp1252(qor::ControlTextsFor(language).status.dataReplaced));
    return WarningsText(fileName, warnings, language);
}

std::vector<std::string> LeftOutWarnings(std::size_t count, qor::Language language) {
    if (count == 0)
        return {};
    // The count follows the message as decimal digits: a count of 3 gives the message then "3".
    return {qor::Utf8ToCp1252(qor::MessagesFor(language).leftOffTheLogAxis) +
            std::to_string(count)};
}

} // namespace qorwin

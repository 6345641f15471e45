/*
 * Each dialog call first records what it was asked and then hands back the next queued answer. The
 * open, save and picture dialogs all draw on the one fileNames queue through NextFileName, so the
 * test must queue names in the order those dialogs will be asked. The find dialog keeps only the
 * events of the latest call.
 */
#include "support/FakePlatform.h"

std::optional<QString> FakePlatform::NextFileName() {
    // With no names left this yields an empty string. An empty name that was queued is consumed
    // and also cancels, so one test can queue a cancel between two real names.
    const QString name = fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> FakePlatform::AskOpenFileName(const qorwin::FileFilter &filter) {
    openDialogs.push_back({filter.description, filter.pattern, {}});
    return NextFileName();
}

std::optional<QString> FakePlatform::AskSaveFileName(const qorwin::FileFilter &filter,
                                                     const QString &defaultExtension) {
    saveDialogs.push_back({filter.description, filter.pattern, defaultExtension});
    return NextFileName();
}

qorwin::QuitAnswer FakePlatform::ConfirmQuit(const QString &question) {
    quitQuestions << question;
    if (quitAnswers.empty())
        return qorwin::QuitAnswer::Yes;
    const qorwin::QuitAnswer answer = quitAnswers.front();
    quitAnswers.pop_front();
    return answer;
}

void FakePlatform::ShowFindDialog(QPoint position, qorwin::FindEvents events) {
    findDialogPositions.push_back(position);
    // This replaces the events of any earlier find dialog, so PressFindNext and CloseFindDialog
    // act on the dialog shown last.
    findEvents_ = std::move(events);
}

std::optional<QString> FakePlatform::AskImageFileName(QWidget *, const QString &,
                                                      const QList<qorwin::ImageFileType> &types) {
    imageDialogs.push_back(types);
    return NextFileName();
}

std::optional<qor::ProcessingOptions>
FakePlatform::AskProcessing(const qorwin::ProcessingRequest &request) {
    processingRequests.push_back(request);
    if (processingAnswers.empty())
        return std::nullopt;
    // A queued nullopt is consumed and returned as it is. It cancels just like an empty queue, but
    // the answer after it is still used by the next call.
    std::optional<qor::ProcessingOptions> answer = processingAnswers.front();
    processingAnswers.pop_front();
    return answer;
}

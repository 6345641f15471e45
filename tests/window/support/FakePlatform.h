#pragma once
// A platform without a screen: answers the window's dialogs from queues set by the test and
// records every question, message and error.
#include "window/WindowPlatform.h"

#include <QStringList>

#include <deque>
#include <vector>

class FakePlatform : public qorwin::WindowPlatform {
  public:
    struct FileDialogCall {
        QString description;
        QString pattern;
        QString defaultExtension;
    };

    // Answers, taken from the front. An empty name, or none left, cancels the file dialog (also
    // the picture save dialog); with no answer left the quit confirmation answers Yes.
    QStringList fileNames;
    std::deque<qorwin::QuitAnswer> quitAnswers;
    QString findText;
    qorwin::FindOptions findOptions;
    QSize screen{1280, 1024};
    // The screen's area for windows; the whole screen when not set.
    std::optional<QRect> available;

    std::vector<FileDialogCall> openDialogs;
    std::vector<FileDialogCall> saveDialogs;
    QStringList messages;
    QStringList errors;
    QStringList quitQuestions;
    std::vector<QPoint> findDialogPositions;
    std::vector<QList<qorwin::ImageFileType>> imageDialogs; // the types each offered
    QStringList warnings;
    // The processing dialog's answers, taken from the front; nullopt or none left cancels.
    std::deque<std::optional<qor::ProcessingOptions>> processingAnswers;
    std::vector<qorwin::ProcessingRequest> processingRequests;
    std::vector<qorwin::ValuesBox> valuesBoxes;
    // The merge dialog's answers, taken from the front; nullopt or none left cancels.
    std::deque<std::optional<qorwin::MergeAnswer>> mergeAnswers;
    std::vector<qorwin::MergeRequest> mergeRequests;

    // The find dialog's buttons.
    void PressFindNext() const { findEvents_.findNext(); }
    void CloseFindDialog() const { findEvents_.closed(); }

    void Attach(QWidget *) override {}
    QSize ScreenSize() const override { return screen; }
    QRect AvailableArea() const override { return available.value_or(QRect(QPoint(), screen)); }
    std::optional<QString> AskOpenFileName(const qorwin::FileFilter &filter) override;
    std::optional<QString> AskSaveFileName(const qorwin::FileFilter &filter,
                                           const QString &defaultExtension) override;
    void ShowMessage(const QString &text) override { messages << text; }
    void ShowError(const QString &text) override { errors << text; }
    qorwin::QuitAnswer ConfirmQuit(const QString &question) override;
    void ShowFindDialog(QPoint position, qorwin::FindEvents events) override;
    QString FindText() const override { return findText; }
    qorwin::FindOptions FindOptionsChosen() const override { return findOptions; }
    std::optional<QString> AskImageFileName(QWidget *, const QString &,
                                            const QList<qorwin::ImageFileType> &types) override;
    void ShowWarning(QWidget *, const QString &, const QString &text) override { warnings << text; }
    std::optional<qor::ProcessingOptions>
    AskProcessing(const qorwin::ProcessingRequest &request) override;
    std::optional<qorwin::MergeAnswer> AskMerge(const qorwin::MergeRequest &request) override {
        mergeRequests.push_back(request);
        if (mergeAnswers.empty())
            return std::nullopt;
        const std::optional<qorwin::MergeAnswer> answer = mergeAnswers.front();
        mergeAnswers.pop_front();
        return answer;
    }
    void ShowValues(const qorwin::ValuesBox &box) override { valuesBoxes.push_back(box); }

  private:
    std::optional<QString> NextFileName();
    qorwin::FindEvents findEvents_;
};

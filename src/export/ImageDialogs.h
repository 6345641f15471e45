#pragma once
// What the curve window asks of the user outside its own controls: the file to save the picture
// in, and the message when it could not be saved. The program uses Qt's dialogs
// (QtImageDialogs); tests answer through a fake.
#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace qorwin {

// One type of the save dialog: its description and the suffix of its files, without the dot.
struct ImageFileType {
    QString description;
    QString suffix;
};

class ImageDialogs {
  public:
    virtual ~ImageDialogs() = default;

    // A modal save dialog listing the types; a name typed without a suffix gets the chosen
    // type's one. nullopt when the user cancels.
    virtual std::optional<QString> askImageFileName(QWidget *owner, const QString &title,
                                                    const QList<ImageFileType> &types) = 0;
    // A modal warning with one "OK" button.
    virtual void showFailure(QWidget *owner, const QString &title, const QString &text) = 0;
};

class QtImageDialogs : public ImageDialogs {
  public:
    std::optional<QString> askImageFileName(QWidget *owner, const QString &title,
                                            const QList<ImageFileType> &types) override;
    void showFailure(QWidget *owner, const QString &title, const QString &text) override;
};

} // namespace qorwin

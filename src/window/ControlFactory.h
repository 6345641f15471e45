#pragma once
// Makes the window's controls from the rows of its design: each of the class its kind names,
// under its design name, at its place scaled to the window font, with its designed text,
// visibility and check mark, and held in the member of its owner that its row names.
#include "window/DesignScale.h"
#include "window/HeaderBar.h"
#include "window/HelpPanel.h"
#include "window/ReleaseCheckBox.h"
#include "window/WindowDesign.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstddef>
#include <type_traits>

namespace qorwin {

class ControlFactory {
  public:
    // Scales to the window font; the help panel asks its dialogs through the platform.
    ControlFactory(const QFont &windowFont, WindowPlatform &platform)
        : scale_(DesignScale::Of(windowFont)), platform_(platform) {}

    template <typename Owner>
    QWidget *Make(const design::Control<Owner> &row, Owner &owner, QWidget *parent) {
        QWidget *control = Make(row, parent);
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
                    // The row's kind fits the member's class; Make made a control of that class.
                    using Pointer = std::remove_reference_t<decltype(owner.*member)>;
                    owner.*member = static_cast<Pointer>(control);
                }
            },
            row.member);
        return control;
    }

  private:
    QWidget *Make(const design::ControlShape &row, QWidget *parent);
    QWidget *Create(const design::ControlShape &row, QWidget *parent);

    DesignScale scale_;
    WindowPlatform &platform_;
    std::size_t headerBars_ = 0; // made so far; the next takes the next row of section widths
};

} // namespace qorwin

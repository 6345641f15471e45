#pragma once
// The main window's controls and menu, made from the design table: one member per control or
// menu entry that the window reads after its creation. The design names stay the controls'
// object names (the table pairs each with its member here).
class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QStatusBar;

namespace qorwin {

class HeaderBar;
class HelpPanel;
class ReleaseCheckBox;

struct MainWindowUi {
    // The three lists: the raw list, the data list, the output list.
    QListView *rawList = nullptr;
    QListView *dataList = nullptr;
    QListView *outputList = nullptr;
    // The header bars with the header texts, from the top.
    HeaderBar *topHeaderBar = nullptr;
    HeaderBar *middleHeaderBar = nullptr;
    HeaderBar *bottomHeaderBar = nullptr;
    // Hidden: its bottom edge gives the window's height.
    QLineEdit *sizeReferenceEdit = nullptr;
    // Hidden: the plot window's limits, in the values' units.
    QLineEdit *plotXMinEdit = nullptr;
    QLineEdit *plotXMaxEdit = nullptr;
    QLineEdit *plotYMinEdit = nullptr;
    QLineEdit *plotYMaxEdit = nullptr;
    QLabel *decimalMarkLabel = nullptr;
    QLabel *dataLinesLabel = nullptr;
    QLabel *rawListLabel = nullptr;
    QLabel *dataListLabel = nullptr;
    QLabel *outputListLabel = nullptr;
    // The decimal mark of the files written: a point or a comma; the split option.
    ReleaseCheckBox *pointBox = nullptr;
    ReleaseCheckBox *commaBox = nullptr;
    ReleaseCheckBox *splitBox = nullptr;
    // The number of the line the last read reached.
    QLineEdit *lineNumberEdit = nullptr;
    // What the last command wrote, or the warnings of the last read.
    QStatusBar *statusBar = nullptr;
    HelpPanel *helpPanel = nullptr;

    QMenu *fileMenu = nullptr;
    QAction *openAction = nullptr;
    QMenu *exportMenu = nullptr;
    QAction *showCurvesAction = nullptr;
    QAction *quitAction = nullptr;
    QMenu *editMenu = nullptr;
    QAction *splitAction = nullptr;
    QAction *processingAction = nullptr;
    QAction *englishAction = nullptr;
    QAction *germanAction = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *helpAction = nullptr;
};

} // namespace qorwin

// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class HelpWindow;
}

// The window that shows the program's help document, one topic at a time, with links between
// the topics. It opens beside the program's windows; over a modal dialog or message it opens
// modal itself, so that it can be read while that window waits.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);
    ~HelpWindow() override;

    void showTopic(int context);
    // The topic on screen, 0 when the page shown is not one of the help document's topics.
    int currentTopic() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyPaletteColours();
    void present();
    void place();
    void updateTitle();

    std::unique_ptr<Ui::HelpWindow> ui;
    bool m_placed = false;
};

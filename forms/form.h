#pragma once

#include "forms/registry.h"

#include <QWidget>

namespace forms {

// A top-level window of the program. Its controls are built, and its Load handler runs, on its
// first Show; it is centred on the screen the first time it shows, and hiding it keeps everything.
class Form : public QWidget {
    Q_OBJECT

public:
    // A window of fixed size whose title bar asks for minimize and close buttons only, no maximize;
    // the fixed size itself tells the window manager that it cannot be resized.
    static constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

    Form(Registry &registry, FormId id, const QString &caption, QSize clientSize);

    FormId id() const { return m_id; }
    bool isLoaded() const { return m_loaded; }

    void setVisible(bool visible) override;

protected:
    // Builds the window's controls as its definition gives them.
    virtual void buildControls() = 0;
    // The window's Load event.
    virtual void load() {}

    Registry &registry() const { return m_registry; }

    // Closing from the title bar ends the program as the exit button does: no hidden window is left running.
    void closeEvent(QCloseEvent *event) override;

private:
    void centreOnScreen();

    Registry &m_registry;
    const FormId m_id;
    bool m_loaded = false;
    bool m_placed = false;
};

} // namespace forms

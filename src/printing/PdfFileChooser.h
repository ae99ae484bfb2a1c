#pragma once

#include <QString>

#include <functional>
#include <optional>

// The platform's open panel, limited to one PDF file. The views provide it.
class PdfFileChooser {
public:
    virtual ~PdfFileChooser() = default;

    // Shows the chooser and returns true; `done` later gets the chosen path, or
    // nothing when the user cancels. Returns false when it cannot be shown (no window
    // to attach it to); `done` is then never called.
    virtual bool choosePdf(const QString& title, std::function<void(std::optional<QString>)> done) = 0;
};

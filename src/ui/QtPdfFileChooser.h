#pragma once

#include "printing/PdfFileChooser.h"

#include <QPointer>

class SheetHost;

// The PDF chooser of the views: Qt's file dialog shown as a sheet over the popover,
// so that it belongs to the popover's family of windows.
class QtPdfFileChooser : public PdfFileChooser {
public:
    // currentFile gives the custom PDF in use, whose folder the chooser opens in.
    explicit QtPdfFileChooser(SheetHost* sheets, std::function<std::optional<QString>()> currentFile = {});

    // False while the popover is not shown or another sheet is up.
    bool choosePdf(const QString& title, std::function<void(std::optional<QString>)> done) override;

private:
    QPointer<SheetHost> m_sheets;
    std::function<std::optional<QString>()> m_currentFile;
};

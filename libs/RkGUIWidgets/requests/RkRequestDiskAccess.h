#pragma once

#include <QString>
#include <functional>

#include "RkDiskAccessSettings.h"
#include "RkGUIWidgetsExport.h"
#include "RkSingleton.h"

// The file dialogs of the program, each starting in the folder remembered for
// its kind of file.
class RKGUIWIDGETS_EXPORT RkRequestDiskAccess : public RkSingleton<RkRequestDiskAccess>
{
    friend class RkSingleton<RkRequestDiskAccess>;

public:
    // Stands in for the dialog (mode, filter, caption, start folder) -> chosen file,
    // empty when cancelled; an empty function brings the dialog back.
    using OpenFileNameAnswer = std::function<QString(RkDiskAccessMode, const QString&, const QString&, const QString&)>;

    QString lastDirectory(RkDiskAccessMode mode) const;
    // A file remembers the folder that holds it.
    void setLastDirectory(RkDiskAccessMode mode, const QString& path);

    // The chosen file, empty when cancelled. An empty start folder opens the
    // folder remembered for the mode and remembers the folder of the chosen file.
    QString getOpenFileName(RkDiskAccessMode mode, const QString& filter, const QString& caption,
                            const QString& startFolder);

    void setOpenFileNameAnswer(const OpenFileNameAnswer& answer) { myOpenFileNameAnswer = answer; }

private:
    RkRequestDiskAccess() = default;

    OpenFileNameAnswer myOpenFileNameAnswer;
};

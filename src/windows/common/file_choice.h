#pragma once
// Where the program asks for a file to read or write. Every such dialog opens in the folder used last in
// this session, or else in the user's documents folder (the home folder where there is none), never in the
// folder the program was started from; a file to write is of the type its name ends with.

#include <QList>
#include <QString>
#include <optional>

class QWidget;

namespace qx {

// One type of file a save dialog offers.
struct FileType {
    QString description;  // "CSV files"
    QString ending;       // "csv", without the dot

    // As a file dialog lists it: "CSV files (*.csv)".
    QString filter() const;
};

// The folder a file dialog opens in: `lastUsed` where it is a folder, else `documents` where it is one,
// else `home`.
QString StartFolder(const QString& lastUsed, const QString& documents, const QString& home);

enum class FileSystem { Posix, Windows };
#ifdef Q_OS_WIN
inline constexpr FileSystem kThisFileSystem = FileSystem::Windows;
#else
inline constexpr FileSystem kThisFileSystem = FileSystem::Posix;
#endif

// `text` as a file's name: a slash (on Windows also \ : * ? " < > |) becomes a hyphen, control characters
// such as line breaks are dropped, and so are blanks at either end, dots at the start (which would hide the
// file) and, on Windows, dots at the end (which Windows drops itself).
QString FileNameFrom(const QString& text, FileSystem system = kThisFileSystem);

// A file chosen for writing and its type, as an index into the types offered.
struct SaveTarget {
    QString path;
    qsizetype type = 0;

    friend bool operator==(const SaveTarget&, const SaveTarget&) = default;
};

// The file to write for the name chosen in a save dialog: of the type whose ending the name has, in any
// case; a name with none of the endings takes the chosen type's.
SaveTarget SaveTargetFor(const QString& chosen, const QList<FileType>& types, qsizetype chosenType);

// Asks where to save, suggesting `suggestedName` and offering `types`, the first chosen at first. The file
// is that of SaveTargetFor; where it exists, the user is asked before it is replaced, with its own name, and
// No goes back to the dialog. Nothing when the user cancels.
std::optional<SaveTarget> AskSaveTarget(QWidget* parent, const QString& caption, const QString& suggestedName,
                                        const QList<FileType>& types);

// Asks for a file to read, offering the files `filter` takes. Empty when the user cancels.
QString AskOpenPath(QWidget* parent, const QString& caption, const QString& filter);

}  // namespace qx

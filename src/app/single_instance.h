#pragma once
// One running copy of the program per user, held by a lock file for the whole run.

#include <QString>
#include <memory>

class QLockFile;

namespace qx {

class SingleInstance {
public:
    enum class Result {
        Acquired,       // this is the only instance; the lock is held until this object goes
        HeldByAnother,  // another instance of this user is running
        Unavailable,    // no lock file could be made anywhere: the rule cannot be kept, the program runs on
    };

    // An empty path means the per-user runtime folder, or, where that cannot be written, the temporary
    // folder with the user's id in the file name.
    explicit SingleInstance(QString lockPath = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Result acquire();

    // The lock file held, or an empty string when none is.
    QString lockPath() const { return m_heldPath; }

private:
    QString m_requestedPath;
    QString m_heldPath;
    std::unique_ptr<QLockFile> m_lock;
};

}  // namespace qx

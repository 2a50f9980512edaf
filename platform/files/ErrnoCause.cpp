// errno values mapped to the editor's cause codes.
#include "platform/files/ErrnoCause.h"

#include <cerrno>

namespace kestrune {

FileCause CauseFromErrno(int error) {
    switch (error) {
    case 0: return FileCause::None;
    case ENOENT: return FileCause::NotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return FileCause::BadPath;
    case EMFILE:
    case ENFILE: return FileCause::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return FileCause::AccessDenied;
    case EBADF: return FileCause::NotFound;  // an invalid handle counts as not found
    case ENOSPC:
    case EDQUOT: return FileCause::DiskFull;
    case EIO: return FileCause::HardwareIO;
    case EBUSY:
    case ETXTBSY: return FileCause::SharingViolation;
    default: return FileCause::Generic;
    }
}

}  // namespace kestrune

#pragma once

#include <sqlite3.h>

#include <map>

// Makes every SQLite file written through the default VFS fail its writes with "disk full"
// while `full` is set, for as long as it lives: a full disk without needing one.
class FullDisk {
public:
    FullDisk() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "heartmend-full-disk";
        vfs_.pAppData = this;
        vfs_.xOpen = &FullDisk::open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool full = false;

private:
    // The real file's methods, with writes able to fail; the file object stays the real one.
    struct Methods {
        sqlite3_io_methods methods;
        const sqlite3_io_methods* real;
        FullDisk* disk;
    };

    static const Methods& of(sqlite3_file* f) { return *reinterpret_cast<const Methods*>(f->pMethods); }

    static int write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        return of(f).disk->full ? SQLITE_FULL : of(f).real->xWrite(f, data, amount, offset);
    }
    static int truncate(sqlite3_file* f, sqlite3_int64 size) {
        return of(f).disk->full ? SQLITE_FULL : of(f).real->xTruncate(f, size);
    }
    // The index beside a write-ahead log grows on disk too.
    static int shmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return of(f).disk->full ? SQLITE_FULL : of(f).real->xShmMap(f, page, size, extend, out);
    }
    static int close(sqlite3_file* f) {
        const sqlite3_io_methods* real = of(f).real;
        f->pMethods = real;
        return real->xClose(f);
    }

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* disk = static_cast<FullDisk*>(vfs->pAppData);
        const int rc = disk->real_->xOpen(disk->real_, name, file, flags, outFlags);
        if (rc != SQLITE_OK || !file->pMethods) return rc;
        Methods& m = disk->tables_[file->pMethods];
        if (!m.real) {
            m.methods = *file->pMethods;
            m.methods.xWrite = &FullDisk::write;
            m.methods.xTruncate = &FullDisk::truncate;
            m.methods.xClose = &FullDisk::close;
            if (m.methods.iVersion >= 2) m.methods.xShmMap = &FullDisk::shmMap;
            m.real = file->pMethods;
            m.disk = disk;
        }
        file->pMethods = &m.methods;
        return rc;
    }

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    std::map<const sqlite3_io_methods*, Methods> tables_;
};

#pragma once
// Makes a file read-only for the life of the object, also for a test that runs as root: root
// writes to any file while it holds CAP_DAC_OVERRIDE, so the calling thread gives that capability
// up (from its effective set only) and takes it back afterwards.
#include <QFile>
#include <QString>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path) : m_path(path), m_before(QFile::permissions(path)) {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        setOverride(false);
    }
    ~ReadOnlyFile() {
        setOverride(true);
        QFile::setPermissions(m_path, m_before);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

private:
    static void setOverride(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        if (syscall(SYS_capget, &header, data) != 0)
            return;
        const quint32 bit = 1u << CAP_DAC_OVERRIDE;
        if (on)
            data[0].effective |= data[0].permitted & bit;
        else
            data[0].effective &= ~bit;
        syscall(SYS_capset, &header, data);
    }
    QString m_path;
    QFileDevice::Permissions m_before;
};

"""Seeds of the mount table: the mount tests' table, escapes and near misses."""


def seeds(put):
    put("table", b"22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        b"30 22 8:18 / /media/user/TX\\040B rw,nosuid shared:2 - vfat /dev/sdb2 rw\n"
        b"32 22 8:17 /RECORD /mnt/bind rw - vfat /dev/sdb1 rw\n"
        b"34 22 0:25 / /proc rw - proc proc rw\n"
        b"not a mount line\n")
    put("escapes", b"1 1 8:1 /a\\134b /m\\011t\\012x\\777 rw\n2 1 8:2 / /end\\04\n3 1 8:3 / /\\\n")
    put("short", b"1 2 8:1 /\n\n\t\t 1 2 3 4 5\n")

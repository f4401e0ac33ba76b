"""Seeds of the USB strings (first byte 0), port paths (1), the storage lookup's mount table (2)
and the USB parent lookup (3), from the USB and mount tests' fixtures."""

MOUNTS = (b"22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
          b"30 22 8:18 / /media/user/TX\\040B rw,nosuid shared:2 - vfat /dev/sdb2 rw\n"
          b"31 22 8:17 / /media/user/TX\\040A rw,nosuid shared:3 - vfat /dev/sdb1 rw\n"
          b"32 22 8:17 /RECORD /mnt/bind rw - vfat /dev/sdb1 rw\n"
          b"34 22 0:25 / /proc rw - proc proc rw\n"
          b"not a mount line\n")


def seeds(put):
    put("hid-path", b"\x00\\\\?\\HID#VID_0B0E&PID_24C8&MI_03#7&1a2b\nVID")
    put("friendly-name", b"\x00USB Serial Device (COM3)")
    put("no-digits", b"\x00VID_\nVID")
    put("sysfs-path", b"\x01/sys/devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4.2/1-4.2:1.0/tty/ttyACM0")
    put("devpath", b"\x014.2")
    put("interface", b"\x011-4.2:1.0")
    put("root-hub", b"\x01usb1")
    put("mounts", b"\x02" + MOUNTS)
    put("parent", b"\x03/devices/pci0000:00/0000:00:14.0/usb1/1-4")
    put("parent-sys", b"\x03/sys/devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4.2/")

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Helmix Connect</source>
        <translation>Helmix Connect</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>设备序列号</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>Latest Version</source>
        <translation>最新版本</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Update Content: </source>
        <translation>更新内容：</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>升级过程中请勿断开设备。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Latest Version      </source>
        <translation>最新版本</translation>
    </message>
    <message>
        <source>(Current Version    )  </source>
        <translation>（当前版本）</translation>
    </message>
    <message>
        <source>update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Inspection Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>升级成功。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>network connect error!</source>
        <translation>网络连接错误！</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>检测到有新设备接入。</translation>
    </message>
    <message>
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>网络错误，请检查网络后重新升级固件！</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>安装错误，请重新安装固件，或拔下设备后再尝试安装固件！</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>复制成功</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeWrenly</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>升级过程中请勿断开设备或关闭应用，否则可能损坏设备。</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>检测到有新设备接入，是否切换设备？</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>网络错误，请检查网络后重新升级固件！</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>安装错误，请重新安装固件，或拔下设备后再尝试安装固件！</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>升级成功。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>检测到有新设备接入。</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>升级过程中请勿断开设备。</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>最新版本：</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>复制成功</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeWrenly5114</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>升级过程中请勿断开设备或关闭应用，否则可能损坏设备。</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>检测到有新设备接入，是否切换设备？</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>网络错误，请检查网络后重新升级固件！</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>安装错误，请重新安装固件，或拔下设备后再尝试安装固件！</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>升级成功。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>检测到有新设备接入。</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>升级过程中请勿断开设备。</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>最新版本：</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>复制成功</translation>
    </message>
    <message>
        <source>Device error, please re-plug the device!</source>
        <translation>设备错误，请重新插拔设备！</translation>
    </message>
</context>
<context>
    <name>HXFirmwareUpgrade5240</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>升级过程中请勿断开设备或关闭应用，否则可能损坏设备。</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>检测到有新设备接入，是否切换设备？</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>升级成功。</translation>
    </message>
    <message>
        <source>Upgrade failed.</source>
        <translation>升级失败。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>安装错误，请重新安装固件，或拔下设备后再尝试安装固件！</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>检测到有新设备接入。</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>升级过程中请勿断开设备。</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>最新版本：</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>网络错误</translation>
    </message>
</context>
<context>
    <name>HXFirmwareUpgrade5244</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>升级过程中请勿断开设备或关闭应用，否则可能损坏设备。</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>升级成功。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>安装错误，请重新安装固件，或拔下设备后再尝试安装固件！</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>检测到有新设备接入。</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>升级过程中请勿断开设备。</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>最新版本：</translation>
    </message>
</context>
<context>
    <name>LegacyFirmwareCheck</name>
    <message>
        <source>The update package can&apos;t be checked. Please try again later.</source>
        <translation>无法校验升级包，请稍后重试。</translation>
    </message>
</context>
</TS>

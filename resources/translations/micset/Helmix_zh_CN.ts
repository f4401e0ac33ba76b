<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AudioManagePage</name>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please select the file you want to delete before performing the operation</source>
        <translation>请先选择要删除的文件</translation>
    </message>
    <message>
        <source>Audio file can not be recovered after deleted.Are you sure you want to delete this audio?</source>
        <translation>音频文件删除后无法恢复。确定要删除此音频吗？</translation>
    </message>
    <message>
        <source>Audios can not be recovered after deleted.Are you sure you want to delete all audios on this</source>
        <translation>音频删除后无法恢复。确定要删除此设备上的所有音频吗？</translation>
    </message>
    <message>
        <source>Delete successfully</source>
        <translation>删除成功</translation>
    </message>
    <message>
        <source>Deletion failed, the file may be occupied by a third party application, please check and try again.</source>
        <translation>删除失败，文件可能被第三方应用占用，请检查后重试。</translation>
    </message>
    <message>
        <source>Please select the file you want to export before performing the operation</source>
        <translation>请先选择要导出的文件</translation>
    </message>
    <message>
        <source>Audio export successfully!</source>
        <translation>音频导出成功！</translation>
    </message>
    <message>
        <source>Audio export failed,please keep USB connection in stable and try again</source>
        <translation>音频导出失败，请保持USB连接稳定后重试</translation>
    </message>
    <message>
        <source>There is not enough disk space, please clean up the disk space or change the file save path and re-export.</source>
        <translation>磁盘空间不足，请清理磁盘空间或更改文件保存路径后重新导出。</translation>
    </message>
    <message>
        <source>No audio files</source>
        <translation>暂无音频文件</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>全部导出</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>正在删除</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>正在导出</translation>
    </message>
</context>
<context>
    <name>TxSettingPage</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>设置失败，请重试或重启设备。</translation>
    </message>
    <message>
        <source>%1 / %2 Mins</source>
        <translation>%1 / %2 分钟</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>录音设置</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>备份设置</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Function Button</source>
        <translation>功能按键</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>None!</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Customize the TX power button as a mute switch, short press the power button to control the mute switch.</source>
        <translation>将TX电源键自定义为静音开关，短按电源键即可切换静音。</translation>
    </message>
    <message>
        <source>Customize the TX power key as the mark function, which can be marked by short pressing the power key during recording, which is convenient for post-processing of audio.</source>
        <translation>将TX电源键自定义为标记功能，录音时短按电源键即可打标记，便于音频后期处理。</translation>
    </message>
    <message>
        <source>To prevent accidental touch, the short press effect of the TX power button can be set without any function.</source>
        <translation>为防止误触，可将TX电源键的短按设置为无功能。</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>REC Override</source>
        <translation>录音覆盖</translation>
    </message>
    <message>
        <source>Rec will be stopped if the storage is full.</source>
        <translation>存储空间已满时将停止录音。</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126RxSettingView</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>设置失败，请重试或重启设备。</translation>
    </message>
    <message>
        <source>Currently connected to the Lightning interface, Stereo mode and Safe Mode cannot be selected at this time, only Mono mode can be selected.</source>
        <translation>当前已连接Lightning接口，无法选择立体声模式和安全模式，只能选择单声道模式。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Synchronize successfully</source>
        <translation>同步成功</translation>
    </message>
    <message>
        <source>Synchronize fail</source>
        <translation>同步失败</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>录音设置</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Noise Reduction Mode</source>
        <translation>降噪模式</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Safe Mode</source>
        <translation>安全模式</translation>
    </message>
    <message>
        <source>Sound Mode</source>
        <translation>声音模式</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>单声道</translation>
    </message>
    <message>
        <source>Equalizer Settings</source>
        <translation>均衡器设置</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Low-cut Frequency</source>
        <translation>低切频率</translation>
    </message>
    <message>
        <source>Low cut will be lower than the selected frequency of the sound to do attenuation processing, reducing the low frequency noise in the environment.</source>
        <translation>低切会对低于所选频率的声音进行衰减处理，减少环境中的低频噪声。</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Screen Highlight</source>
        <translation>屏幕亮屏时间</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15秒</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>1min</source>
        <translation>1分钟</translation>
    </message>
    <message>
        <source>3mins</source>
        <translation>3分钟</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>Device Language</source>
        <translation>设备语言</translation>
    </message>
    <message>
        <source>devJapanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Device Time</source>
        <translation>设备时间</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126RxView</name>
    <message>
        <source>Do not disconnect the device or close the app during the update, and do not leave the app in the background, otherwise the update may fail and the device may be damaged.</source>
        <translation>升级过程中请勿断开设备或关闭应用，也不要将应用置于后台，否则可能升级失败并损坏设备。</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126TxAudioCtrlView</name>
    <message>
        <source>There is a problem with this audio file, and it can not be played.</source>
        <translation>该音频文件有问题，无法播放。</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126TxSettingView</name>
    <message>
        <source>Device Setting</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Audio management</source>
        <translation>音频管理</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126TxView</name>
    <message>
        <source>Do not disconnect the device or close the app during the update, and do not leave the app in the background, otherwise the update may fail and the device may be damaged.</source>
        <translation>升级过程中请勿断开设备或关闭应用，也不要将应用置于后台，否则可能升级失败并损坏设备。</translation>
    </message>
</context>
</TS>

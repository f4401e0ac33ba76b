<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Helmix Connect</source>
        <translation>Helmix Connect</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>ファームウェアのアップグレード</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>デバイスのシリアル番号</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <source>Latest Version</source>
        <translation>最新バージョン</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Update Content: </source>
        <translation>更新内容：</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>最新バージョンです</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>処理中はデバイスを取り外さないでください。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Latest Version      </source>
        <translation>最新バージョン</translation>
    </message>
    <message>
        <source>(Current Version    )  </source>
        <translation>（現在のバージョン）</translation>
    </message>
    <message>
        <source>update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Inspection Update</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>アップグレードに成功しました。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>network connect error!</source>
        <translation>ネットワーク接続エラー！</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>新しいデバイスの接続が検出されました。</translation>
    </message>
    <message>
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>ネットワークエラーです。ネットワークを確認して、もう一度ファームウェアをアップグレードしてください。</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>インストールエラーです。ファームウェアを再インストールするか、デバイスを取り外してから再度インストールしてください。</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>コピーしました</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeWrenly</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>アップデート中はデバイスを取り外したりアプリを終了したりしないでください。デバイスが損傷するおそれがあります。</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>終了する</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>新しいデバイスの接続が検出されました。デバイスを切り替えますか？</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>ネットワークエラーです。ネットワークを確認して、もう一度ファームウェアをアップグレードしてください。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>インストールエラーです。ファームウェアを再インストールするか、デバイスを取り外してから再度インストールしてください。</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>アップグレードに成功しました。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>新しいデバイスの接続が検出されました。</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>最新バージョンです</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>処理中はデバイスを取り外さないでください。</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>現在のバージョン：</translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>最新バージョン：</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>コピーしました</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeWrenly5114</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>アップデート中はデバイスを取り外したりアプリを終了したりしないでください。デバイスが損傷するおそれがあります。</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>終了する</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>新しいデバイスの接続が検出されました。デバイスを切り替えますか？</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>ネットワークエラーです。ネットワークを確認して、もう一度ファームウェアをアップグレードしてください。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>インストールエラーです。ファームウェアを再インストールするか、デバイスを取り外してから再度インストールしてください。</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>アップグレードに成功しました。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>新しいデバイスの接続が検出されました。</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>最新バージョンです</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>処理中はデバイスを取り外さないでください。</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>現在のバージョン：</translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>最新バージョン：</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Device error, please re-plug the device!</source>
        <translation>デバイスエラーです。デバイスを接続し直してください。</translation>
    </message>
</context>
<context>
    <name>HXFirmwareUpgrade5240</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>アップデート中はデバイスを取り外したりアプリを終了したりしないでください。デバイスが損傷するおそれがあります。</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>終了する</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>新しいデバイスの接続が検出されました。デバイスを切り替えますか？</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>アップグレードに成功しました。</translation>
    </message>
    <message>
        <source>Upgrade failed.</source>
        <translation>アップグレードに失敗しました。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>インストールエラーです。ファームウェアを再インストールするか、デバイスを取り外してから再度インストールしてください。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>新しいデバイスの接続が検出されました。</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>最新バージョンです</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>処理中はデバイスを取り外さないでください。</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>現在のバージョン：</translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>最新バージョン：</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>ネットワークエラー</translation>
    </message>
</context>
<context>
    <name>HXFirmwareUpgrade5244</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>アップデート中はデバイスを取り外したりアプリを終了したりしないでください。デバイスが損傷するおそれがあります。</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>終了する</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>アップグレードに成功しました。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>インストールエラーです。ファームウェアを再インストールするか、デバイスを取り外してから再度インストールしてください。</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>新しいデバイスの接続が検出されました。</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>最新バージョンです</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>処理中はデバイスを取り外さないでください。</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>現在のバージョン：</translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>最新バージョン：</translation>
    </message>
</context>
<context>
    <name>LegacyFirmwareCheck</name>
    <message>
        <source>The update package can&apos;t be checked. Please try again later.</source>
        <translation>アップデートパッケージを確認できません。後でもう一度お試しください。</translation>
    </message>
</context>
</TS>

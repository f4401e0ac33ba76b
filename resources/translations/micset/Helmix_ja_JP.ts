<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AudioManagePage</name>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please select the file you want to delete before performing the operation</source>
        <translation>削除するファイルを先に選択してください</translation>
    </message>
    <message>
        <source>Audio file can not be recovered after deleted.Are you sure you want to delete this audio?</source>
        <translation>削除した音声ファイルは復元できません。この音声を削除しますか？</translation>
    </message>
    <message>
        <source>Audios can not be recovered after deleted.Are you sure you want to delete all audios on this</source>
        <translation>削除した音声は復元できません。このデバイスのすべての音声を削除しますか？</translation>
    </message>
    <message>
        <source>Delete successfully</source>
        <translation>削除しました</translation>
    </message>
    <message>
        <source>Deletion failed, the file may be occupied by a third party application, please check and try again.</source>
        <translation>削除に失敗しました。ファイルが他のアプリケーションで使用されている可能性があります。確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Please select the file you want to export before performing the operation</source>
        <translation>エクスポートするファイルを先に選択してください</translation>
    </message>
    <message>
        <source>Audio export successfully!</source>
        <translation>音声をエクスポートしました！</translation>
    </message>
    <message>
        <source>Audio export failed,please keep USB connection in stable and try again</source>
        <translation>音声のエクスポートに失敗しました。USB接続を安定させてもう一度お試しください。</translation>
    </message>
    <message>
        <source>There is not enough disk space, please clean up the disk space or change the file save path and re-export.</source>
        <translation>ディスクの空き容量が不足しています。空き容量を確保するか保存先を変更して、もう一度エクスポートしてください。</translation>
    </message>
    <message>
        <source>No audio files</source>
        <translation>音声ファイルがありません</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>すべてエクスポート</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>削除中</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>エクスポート中</translation>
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
        <translation>設定に失敗しました。もう一度お試しいただくか、デバイスを再起動してください。</translation>
    </message>
    <message>
        <source>%1 / %2 Mins</source>
        <translation>%1 / %2 分</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>録音設定</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>バックアップ設定</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Function Button</source>
        <translation>機能ボタン</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>マーカー</translation>
    </message>
    <message>
        <source>None!</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Customize the TX power button as a mute switch, short press the power button to control the mute switch.</source>
        <translation>TXの電源ボタンをミュートスイッチとして使います。電源ボタンを短く押すとミュートを切り替えます。</translation>
    </message>
    <message>
        <source>Customize the TX power key as the mark function, which can be marked by short pressing the power key during recording, which is convenient for post-processing of audio.</source>
        <translation>TXの電源ボタンをマーカー機能として使います。録音中に短く押すとマーカーが付き、後の編集に便利です。</translation>
    </message>
    <message>
        <source>To prevent accidental touch, the short press effect of the TX power button can be set without any function.</source>
        <translation>誤操作を防ぐため、TXの電源ボタンの短押しに機能を割り当てないようにできます。</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>REC Override</source>
        <translation>録音上書き</translation>
    </message>
    <message>
        <source>Rec will be stopped if the storage is full.</source>
        <translation>ストレージがいっぱいになると録音が停止します。</translation>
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
        <translation>設定に失敗しました。もう一度お試しいただくか、デバイスを再起動してください。</translation>
    </message>
    <message>
        <source>Currently connected to the Lightning interface, Stereo mode and Safe Mode cannot be selected at this time, only Mono mode can be selected.</source>
        <translation>現在Lightningインターフェースに接続されているため、ステレオモードとセーフモードは選択できません。モノラルモードのみ選択できます。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Synchronize successfully</source>
        <translation>同期しました</translation>
    </message>
    <message>
        <source>Synchronize fail</source>
        <translation>同期に失敗しました</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>録音設定</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Noise Reduction Mode</source>
        <translation>ノイズリダクションモード</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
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
        <translation>セーフモード</translation>
    </message>
    <message>
        <source>Sound Mode</source>
        <translation>サウンドモード</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Equalizer Settings</source>
        <translation>イコライザー設定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Low-cut Frequency</source>
        <translation>ローカット周波数</translation>
    </message>
    <message>
        <source>Low cut will be lower than the selected frequency of the sound to do attenuation processing, reducing the low frequency noise in the environment.</source>
        <translation>選択した周波数より低い音を減衰させ、周囲の低周波ノイズを低減します。</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Screen Highlight</source>
        <translation>画面の点灯時間</translation>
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
        <translation>1分</translation>
    </message>
    <message>
        <source>3mins</source>
        <translation>3分</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常時</translation>
    </message>
    <message>
        <source>Device Language</source>
        <translation>デバイスの言語</translation>
    </message>
    <message>
        <source>devJapanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Device Time</source>
        <translation>デバイスの時刻</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126RxView</name>
    <message>
        <source>Do not disconnect the device or close the app during the update, and do not leave the app in the background, otherwise the update may fail and the device may be damaged.</source>
        <translation>アップデート中はデバイスを取り外したりアプリを閉じたりせず、アプリをバックグラウンドにしないでください。アップデートが失敗し、デバイスが損傷するおそれがあります。</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126TxAudioCtrlView</name>
    <message>
        <source>There is a problem with this audio file, and it can not be played.</source>
        <translation>この音声ファイルに問題があるため再生できません。</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126TxSettingView</name>
    <message>
        <source>Device Setting</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Audio management</source>
        <translation>音声管理</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126TxView</name>
    <message>
        <source>Do not disconnect the device or close the app during the update, and do not leave the app in the background, otherwise the update may fail and the device may be damaged.</source>
        <translation>アップデート中はデバイスを取り外したりアプリを閉じたりせず、アプリをバックグラウンドにしないでください。アップデートが失敗し、デバイスが損傷するおそれがあります。</translation>
    </message>
</context>
</TS>

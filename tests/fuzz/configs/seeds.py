"""Seeds of the configuration files (first byte: 0 NormalConfig.json, 1 DebugConfig.json,
2 ConnectedDeviceInfoConfig.json, 3 AsrTranscribeInfoConfig.json, 4 user.ini,
5 AsrAudioInfoConfig.json, 6 AsrRecordingInfoConfig.json, 7 an AsrResult transcript), as the program
writes them (compact JSON of every field; QSettings' INI), and near misses."""
import json


def compact(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False).encode("utf-8")


NORMAL = {"DontShowAsrLicense": False, "RecordingPath": "/home/u/Helmix/Recordings",
          "DontShowNoDevConGuidview": True, "DontShowDevConGuidview": False,
          "DontShowMiniModeGuidview": False, "AppUsegeTime": 12,
          "ShowFirmwareUpdateMessageBoxHistory": ["A5230:1.2.3"], "Language": "zh-CN"}
DEVICES = {"lastDeviceSN": "SN1", "lastDeviceFirwareVersion": "1.0", "lastProductCode": "A5230",
           "lastLoginUserId": "u1", "ConnectDeviceInfos": [
               {"Name": "Room cam", "ProductCode": "A5236", "SN": "SN1", "Mac": "00:11", "FWVersion": "1.0"},
               {"Name": "Speaker", "ProductCode": "A5120", "SN": "SN2", "Mac": "", "FWVersion": "2.1"}]}
TRANSCRIBE = {"AsrTranscribeInfos": [{
    "AsrAudioInfoId": "rec-1", "IsMultipartUpload": True, "MD5": "0" * 32, "PartSize": 5242880,
    "MultipartMinSize": 10485760, "UploadID": "up-1", "PartCount": 2, "FileUrl": "https://s/a",
    "UploadResults": [{"Result": True, "Url": "https://s/a?part=1"}], "Status": 1,
    "Step0_MultipartStatus": 1, "Step1_PresignStatus": 1, "Step2_UploadStatus": 0,
    "Step3_CompleteUpload": 0, "AsrID": "asr-1", "Language": "en-US", "StepT1_AsyncStatus": 0,
    "StepT2_AsrResultStatus": 0, "AsrResultPath": "/home/u/a.json", "CanRetry": True}]}

RECORDING = {"Id": "3F2504E0-4F89-41D3-9A0C-0305E82C3301", "Name": "Meeting 2024-03-05 (1)",
             "RecordingMode": 0, "UpPath": "/home/u/Recordings/Cache/A", "DownPath": "/home/u/Recordings/Cache/B",
             "CreateTime": "2024-03-05T08:09:10Z", "DeviceProduct": "Parleo E33",
             "DeviceMacAdress": "0A:1B:2C:3D:4E:5F", "DeviceSNCode": "HS-SN-7"}
AUDIO = dict(RECORDING, MixPath="/home/u/Recordings/Meeting 2024-03-05 (1).wav",
             ZipPath="/home/u/Recordings/Cache/C", MixMD5="", UpMd5="", DownMd5="", AudioDuration=3600000)
RESULT = {"audio_url": "https://s/a.zip", "audio_language": "en-US", "utterances": [
    {"idx": 0, "type": "sentence", "text": "Hello there", "start_time": 120, "end_time": 980, "definite": True,
     "words": [{"idx": 0, "text": "Hello", "start_time": 120, "end_time": 500, "blank_duration": 0},
               {"idx": 1, "text": "there", "start_time": 520, "end_time": 980, "blank_duration": 20}]}]}


def seeds(put):
    put("normal", b"\x00" + compact(NORMAL))
    put("debug", b"\x01" + compact({}))
    put("devices", b"\x02" + compact(DEVICES))
    put("transcribe", b"\x03" + compact(TRANSCRIBE))
    put("user-ini", b"\x04[config]\nLanguage=ja-JP\nRegion=JP\nAutoStart=true\nLastUser=u1\n")
    put("user-ini-list", b"\x04[config]\nLanguage=\"a,b\"\nRegion=x, y\n\n[other]\nk=v\n")
    put("user-ini-escapes", b"\x04[config]\nLanguage=\\x4e2d\\n\nLastUser=@Variant(\\0\\0\\0\\x7f)\n")
    put("devices-array", b"\x02" + compact([DEVICES, {"lastDeviceSN": "SN9"}]))
    put("normal-types", b"\x00" + compact(dict(NORMAL, AppUsegeTime="12", Language=5)))
    put("cut-short", b"\x00" + compact(NORMAL)[:40])
    put("recordings", b"\x05" + compact({"AsrAudioInfos": [AUDIO, dict(AUDIO, RecordingMode=1, DownPath="")]}))
    put("recordings-empty", b"\x05" + compact({"AsrAudioInfos": []}))
    put("recordings-types", b"\x05" + compact({"AsrAudioInfos": [dict(AUDIO, AudioDuration="65000"), 7]}))
    put("recording-in-progress", b"\x06" + compact({"AsrRecordingInfo": RECORDING}))
    put("recording-not-an-object", b"\x06" + compact({"AsrRecordingInfo": [RECORDING]}))
    put("transcript", b"\x07" + compact(RESULT))
    put("transcript-words-not-a-list", b"\x07" + compact(dict(RESULT, utterances=[{"words": {"idx": 1}}])))

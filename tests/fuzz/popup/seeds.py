"""Seeds of the pop-up answers (first byte 0: review invitation, 1: image notice or button
report), as the fake cloud's pop-up route answers them, and near misses."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cloud_answers as cloud  # noqa: E402

QUERY = {"app_version": "2.5.0", "area": "US", "device": "SN1", "language": "en-US",
         "product_code": "A5230", "user": "u1"}

INVITATION = {"res_code": 1, "message": "success", "is_need": True, "type": "app_invite",
              "content": {"state": "2_invite", "delay": 30, "pop_ups": [
                  {"state": "2_invite", "content": "Do you like Helmix?", "buttons": [
                      {"button_name": "Yes", "button_value": "3_rate"},
                      {"button_name": "No", "button_value": "4_feedback"},
                      {"button_name": "Later", "button_value": "later"}]},
                  {"state": "3_rate", "content": "Rate us", "buttons": [
                      {"button_name": "Rate", "button_value": "rate"}]}]}}

NOTICE = {"res_code": 1, "message": "success", "type": "img", "id": 17,
          "content": {"pop_ups": [{"img": {"url": "https://cdn.example.com/notice.png"},
                                   "url": {"web": "https://www.example.com/offer"}}]}}


def asked(kind, reply):
    cloud.control("popup.answer", type=kind, reply=reply)
    return cloud.answer("app", "POST", "/v1//pop_up/is_need", dict(QUERY, type=kind))


def seeds(put):
    put("invitation", b"\x00" + asked("app_invite", INVITATION))
    put("invitation-none", b"\x00" + asked("app_invite", {"res_code": 1, "message": "success", "is_need": False}))
    put("notice", b"\x01" + asked("img", NOTICE))
    bad = dict(NOTICE, content={"pop_ups": [{"img": {"url": "http://cdn.example.com/x.png"},
                                             "url": {"web": "javascript:alert(1)"}}]})
    put("notice-not-https", b"\x01" + asked("img", bad))
    put("report", b"\x01" + cloud.answer("app", "PUT", "/v1//pop_up/change_pop_state",
                                          {"app_version": "2.5.0", "button_value": "rate", "device": "SN1",
                                           "product_code": "A5230", "user": "u1", "pop_up_id": 17}))
    put("scalar", b"\x00" + b"42")
    put("deep", b"\x01" + b"[" * 200)

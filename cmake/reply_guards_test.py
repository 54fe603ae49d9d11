import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reply_guards  # noqa: E402


def lines(code):
    return [line for line, _ in reply_guards.findings(code)]


class ReplyGuardsTest(unittest.TestCase):
    def test_owner_captures_are_flagged_unless_guarded(self):
        cases = [
            # (what, code, flagged)
            ("bare this", "NetSender::Send<P>(req, [this](const RecordPtr& r) { On(r); });", True),
            ("reference default", "NetSender::Send<P>(req, [&](const RecordPtr& r) { On(r); });", True),
            ("copy default", "NetSender::Send<P>(req, [=](const RecordPtr& r) { On(r); });", True),
            ("service request", "proxy->RequestBuy(id, [this, id](bool ok) { Done(ok); });", True),
            ("message box", "MessageBox::ShowWithCancel(t, m, [this](MsgBoxBtnType) { Close(); });", True),
            ("opener data", "data->closeCallback = [this] { Refresh(); };", True),
            ("wrapped", "NetSender::Send<P>(req, liveness_.Wrap([this](const RecordPtr& r) { On(r); }));", False),
            ("continue", "NetSender::Send<P>(req, Continue([](Mail& self, const RecordPtr& r) { self.On(r); }));", False),
            ("ref", "proxy->RequestBuy(id, [self = Engine::Ref<Shop>(this)](bool) { if (self) self->Done(); });", False),
            ("ref beside this", "MessageBox::Show(t, m, [this, self = Ref<Shop>(this)](auto) { if (self) Done(); });", False),
            ("token beside this", "proxy->RequestBuy(1, [this, alive = liveness_.Handle()](bool) { if (alive) Done(); });", False),
            ("no owner", "NetSender::Send<P>(req, [cb](const RecordPtr&) { cb(); });", False),
            ("child view", "cell->onItemClick = [this](int i, const std::any&) { Pick(i); };", False),
            ("commented", "// NetSender::Send<P>(req, [this](const RecordPtr&) {});", False),
            ("in a string", 'Log("NetSender::Send<P>(req, [this](auto) {})");', False),
            ("subscript", "NetSender::Send<P>(reqs[thisIndex], {});", False),
        ]
        for what, code, flagged in cases:
            with self.subTest(what):
                self.assertEqual(bool(lines(code)), flagged, code)

    def test_a_request_inside_a_guarded_continuation_needs_its_own_guard(self):
        code = (
            "void Panel::Go() {\n"
            "    ShowSpd(7, liveness_.Wrap([this] {\n"
            "        family->RequestData([this](const Record&) {\n"
            "            Close();\n"
            "        });\n"
            "    }));\n"
            "}\n"
        )
        self.assertEqual(lines(code), [3])

    def test_each_finding_is_reported_at_its_line(self):
        code = "\n".join([
            "void A() {",
            "    NetSender::Send<P>(req, [this](const RecordPtr&) {",
            "        MessageBox::Show(t, m, [&](auto) {});",
            "    });",
            "}",
        ])
        self.assertEqual(lines(code), [2, 3])
        self.assertEqual(lines(code.replace("[this]", "liveness_.Wrap([this]").replace("    });", "    }));")), [3])


if __name__ == "__main__":
    unittest.main()

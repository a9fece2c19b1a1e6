"""A bounded run of the server fuzzer (python/tests/server_fuzz.py) with fixed seeds."""

import pytest

import kivo_client
from server_fuzz import run


@pytest.mark.parametrize("seed", [1, 2, 3])
def test_misbehaving_clients_leave_other_sessions_working(seed):
    fuzzer = kivo_client.run(run(60, None, seed))
    assert fuzzer.rounds == 60
    assert fuzzer.reports == []

#!/usr/bin/python3
"""Writes two small stand-in models with the tensor interface of the vision
model and the saliency model, so the loading and running code can be tested
without the trained models (which are not distributed with the sources).

Vision stand-in: input "input_1" [N, 224, 224, 3]. Every head is a constant
(distinct per head, so reading the wrong output fails a test), except the
aesthetics score, which is sigmoid(2 * mean(input) + 0.25), so a test can see
that the prepared pixels reach the model.

Saliency stand-in: input "input" [N, 3, 224, 224]; output "saliency map"
[N, 1, 224, 224] holds raw scores (row - 112) / 28 + (column - 112) / 112, plus
a 1x1 convolution of the input with zero weights, so the output depends on
the graph input; rows and columns
differ in slope, so a transposed or mis-indexed read fails a test.
"""
import sys

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper


def const(name, array):
    return numpy_helper.from_array(np.asarray(array, dtype=np.float32), name)


def vision_model():
    nodes = [
        helper.make_node("Flatten", ["input_1"], ["pixels"], axis=1),
        helper.make_node("ReduceMean", ["pixels"], ["mean"], axes=[1], keepdims=1),
    ]
    inits = []

    def head(out, size, values, activation):
        w, b = out + "_w", out + "_b"
        inits.append(const(w, np.zeros((size, 1))))
        inits.append(const(b, values))
        nodes.append(helper.make_node("Gemm", ["mean", w, b], [out + "_raw"], transB=1))
        attrs = {"axis": 1} if activation == "Softmax" else {}
        nodes.append(helper.make_node(activation, [out + "_raw"], [out], **attrs))

    # Output order: categories, features, convenience, attributes, aesthetics.
    head("categorization_scores", 25, np.linspace(-1.0, 1.4, 25), "Softmax")
    head("similarity_features", 160, np.linspace(-0.8, 0.8, 160), "Tanh")
    head("convenience_score", 1, [0.4], "Sigmoid")
    head("attributes", 6, [0.1, 0.2, 0.3, 0.4, 0.5, 0.6], "Tanh")
    inits.append(const("aesthetics_w", [[2.0]]))
    inits.append(const("aesthetics_b", [0.25]))
    nodes.append(helper.make_node("Gemm", ["mean", "aesthetics_w", "aesthetics_b"], ["aesthetics_raw"], transB=1))
    nodes.append(helper.make_node("Sigmoid", ["aesthetics_raw"], ["aesthetics_score"]))

    outputs = [
        helper.make_tensor_value_info("categorization_scores", TensorProto.FLOAT, ["N", 25]),
        helper.make_tensor_value_info("similarity_features", TensorProto.FLOAT, ["N", 160]),
        helper.make_tensor_value_info("convenience_score", TensorProto.FLOAT, ["N", 1]),
        helper.make_tensor_value_info("attributes", TensorProto.FLOAT, ["N", 6]),
        helper.make_tensor_value_info("aesthetics_score", TensorProto.FLOAT, ["N", 1]),
    ]
    graph = helper.make_graph(
        nodes, "vision_standin",
        [helper.make_tensor_value_info("input_1", TensorProto.FLOAT, ["N", 224, 224, 3])],
        outputs, inits)
    return helper.make_model(graph, opset_imports=[helper.make_opsetid("", 12)])


def saliency_model():
    rows = (np.arange(224, dtype=np.float32) - 112.0) / 28.0
    cols = (np.arange(224, dtype=np.float32) - 112.0) / 112.0
    ramp = (rows[:, None] + cols[None, :]).reshape(1, 1, 224, 224)
    nodes = [
        helper.make_node("Conv", ["input", "zero_kernel"], ["nothing"], kernel_shape=[1, 1]),
        helper.make_node("Add", ["nothing", "ramp"], ["saliency map"]),
    ]
    graph = helper.make_graph(
        nodes, "saliency_standin",
        [helper.make_tensor_value_info("input", TensorProto.FLOAT, ["N", 3, 224, 224])],
        [helper.make_tensor_value_info("saliency map", TensorProto.FLOAT, ["N", 1, 224, 224])],
        [const("zero_kernel", np.zeros((1, 3, 1, 1))), const("ramp", ramp)])
    return helper.make_model(graph, opset_imports=[helper.make_opsetid("", 12)])


if __name__ == "__main__":
    vision_path, saliency_path = sys.argv[1], sys.argv[2]
    for model, path in ((vision_model(), vision_path), (saliency_model(), saliency_path)):
        model.ir_version = 6
        onnx.checker.check_model(model)
        onnx.save(model, path)
